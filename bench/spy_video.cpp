/*
 * Passes loading, typesetting and drawing on to the game's SDL video, counting loads and first
 * uploads on the way. Textures leave here wrapped in `Tapped`, which lets `draw` recover the file
 * path or the real texture. In a dry frame `present` empties `runs` and the painter's draws refill
 * it; otherwise `runs` stays as it was.
 */
#include "spy_video.h"

#include <utility>

#include "app/app_shell.h"

namespace tortelane::bench {

class SpyVideo::Tapped : public Texture {
 public:
  Tapped(SpyVideo& spy, std::unique_ptr<Texture> real, std::string path)
      : real(std::move(real)), path(std::move(path)), spy(spy) {}

  bool prepare() override {
    if (!std::exchange(prepared, true)) ++spy.uploads;
    return real->prepare();
  }

  const std::unique_ptr<Texture> real;
  const std::string path;

 private:
  SpyVideo& spy;
  bool prepared = false;
};

SpyVideo::SpyVideo()
    : window_(display_, "tortelane-bench", AppShell().surfaceFormat(), false),
      video_(makeRenderer(), SdlVideo::kLoaderThreads) {}

sdl::Renderer SpyVideo::makeRenderer() {
  // The hint has to be set before the renderer is made, or waiting for the display could enter the
  // timings.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  sdl::Renderer renderer = window_.makeRenderer();
  // This runs while `video_` is being initialised. `renderer_` is declared before it, so its null
  // default cannot overwrite this pointer.
  renderer_ = renderer.get();
  return renderer;
}

void SpyVideo::finish() const {
  constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Reading a pixel back forces the queued drawing to complete first.
  SDL_RenderReadPixels(renderer_, &kOnePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

std::unique_ptr<Texture> SpyVideo::load(const std::string& path) {
  ++loads;
  return std::make_unique<Tapped>(*this, video_.load(path), path);
}

TypesetText SpyVideo::typeset(const TextRequest& request) {
  TypesetText text = video_.typeset(request);
  if (text.texture) text.texture = std::make_unique<Tapped>(*this, std::move(text.texture), "");
  return text;
}

void SpyVideo::draw(Texture* texture, std::span<const Vertex> quads, Blend blend) {
  // The cast holds because `load` and `typeset` wrap the textures they give out.
  const auto* tapped = static_cast<Tapped*>(texture);
  if (dry) {
    runs.push_back({tapped ? tapped->path : "", {quads.begin(), quads.end()}, blend});
  } else {
    video_.draw(tapped ? tapped->real.get() : nullptr, quads, blend);
  }
}

void SpyVideo::present(const Painter& paint) {
  if (!dry) return video_.present(paint);
  runs.clear();
  paint({1280, 768});
}

}  // namespace tortelane::bench
