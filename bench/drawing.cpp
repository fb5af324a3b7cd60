// The busiest frame of each level, against a bare SDL loop that draws the same quads.

#include <SDL_image.h>
#include <fmt/core.h>

#include <map>

#include "figures.h"
#include "spy_video.h"
#include "support/journey.h"
#include "support/whole_game.h"

namespace tortelane::bench {
namespace {

constexpr int kTrials = 60;

// Draws a recorded frame with plain SDL calls. It loads its own textures by path and shares one
// index list between the runs, so `draw` does no work per quad beyond the SDL calls.
class BareLoop {
 public:
  BareLoop(SDL_Renderer& renderer, std::vector<SpyVideo::Run> runs)
      : renderer(renderer), runs(std::move(runs)) {
    for (const SpyVideo::Run& run : this->runs) {
      if (!run.path.empty() && !textures.contains(run.path)) {
        textures[run.path].reset(IMG_LoadTexture(&renderer, run.path.c_str()));
        SDL_SetTextureScaleMode(textures[run.path].get(), SDL_ScaleModeLinear);
      }
      // Two triangles cover four corners, so the list grows by six indices per quad until it suits
      // the longest run. With 6 indices present, `first` is 6 / 6 * 4 = 4, and the second quad
      // gets 4, 5, 6, 4, 6, 7.
      while (triangles.size() < run.quads.size() / 4 * 6) {
        const int first = static_cast<int>(triangles.size()) / 6 * 4;
        for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
      }
    }
  }

  void draw() {
    SDL_RenderClear(&renderer);
    for (const auto& [path, quads, blend] : runs) {
      // An empty path finds a null handle, so those quads are drawn with their vertex colours
      // alone.
      SDL_Texture* texture = textures[path].get();
      if (texture) {
        SDL_SetTextureBlendMode(texture,
                                blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      }
      const int corners = static_cast<int>(quads.size());
      // The cast needs `Vertex` to have the same layout as `SDL_Vertex`. A shorter run uses just
      // the front of the index list.
      SDL_RenderGeometry(&renderer, texture, reinterpret_cast<const SDL_Vertex*>(quads.data()),
                         corners, triangles.data(), corners / 4 * 6);
    }
    SDL_RenderPresent(&renderer);
  }

 private:
  SDL_Renderer& renderer;
  std::vector<SpyVideo::Run> runs;
  std::map<std::string, sdl::Handle<SDL_Texture, SDL_DestroyTexture>> textures;
  std::vector<int> triangles;
};

std::size_t quadsIn(const std::vector<SpyVideo::Run>& runs) {
  std::size_t corners = 0;
  for (const SpyVideo::Run& run : runs) corners += run.quads.size();
  return corners / 4;
}

void raceAgainstBareLoop(SpyVideo& video, int level) {
  // The video must still be dry here: this draw fills `video.runs` with the frame that the loop
  // then copies.
  engine().draw();
  BareLoop loop(video.renderer(), video.runs);
  std::vector<double> game;
  std::vector<double> bare;
  video.dry = false;
  for (int trial = 0; trial < kTrials; ++trial) {
    // Both sides end with `finish`, so the time includes the drawing and not just the queueing of
    // it.
    game.push_back(millisecondsOf([&] { engine().draw(), video.finish(); }));
    bare.push_back(millisecondsOf([&] { loop.draw(), video.finish(); }));
  }
  video.dry = true;
  const double ours = quantile(game, 0.5);
  const double least = quantile(bare, 0.5);
  report(fmt::format("drawing level {} against a bare loop", level), ours / least, "x",
         Bound::AtMost, 1.15,
         fmt::format("{:.1f} ms against {:.1f} ms, {} quads", ours, least, quadsIn(video.runs)));
}

/// Plays a level, with a word after every frame of it. The same frames come every time.
void watchLevel(SpyVideo& video, int level, const std::function<void(int frame)>& watch) {
  Player player({.video = &video});
  openMap(player);
  int frames = 0;
  player.frameWrapper = [&](const auto& frame) {
    frame();
    // Both passes over a level must count frames by this same rule, or the number kept by the
    // first would point at another frame in the second.
    if (player.scene() != "LevelScreen" && !engine().inTransition()) watch(frames++);
  };
  playLevel(player, level);
}

}  // namespace

void measureDrawing() {
  SpyVideo video;
  for (int level = 1; level <= kRecipes; ++level) {
    std::pair<std::size_t, int> busiest;
    watchLevel(video, level, [&](int frame) {
      engine().draw();
      // Pairs compare by quads first, then by frame, so of two equally busy frames the later wins.
      busiest = std::max(busiest, {quadsIn(video.runs), frame});
    });
    watchLevel(video, level, [&](int frame) {
      if (frame == busiest.second) raceAgainstBareLoop(video, level);
    });
  }
}

}  // namespace tortelane::bench
