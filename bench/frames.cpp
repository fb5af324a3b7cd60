// Whole playthroughs with the real video and speaker: their worst frames, and their memory.

#include <fmt/core.h>

#include <thread>

#include "figures.h"
#include "platform/sdl/sdl_speaker.h"
#include "spy_video.h"
#include "support/journey.h"
#include "support/whole_game.h"

namespace tortelane::bench {
namespace {

constexpr int kRounds = 20;
/// After a picture is asked for, this many frames pass at their real pace, so that the loader has
/// the head start that it has in play and no more. The rest are hurried.
constexpr int kPacedFrames = 20;

struct Worst {
  double milliseconds = 0;
  std::string where;

  void consider(double candidate, const Player& player) {
    if (candidate > milliseconds) {
      *this = {candidate, fmt::format("in {} at {:.1f} s", player.scene(), player.now())};
    }
  }
};

std::unique_ptr<SdlSpeaker> openSpeaker() {
  auto speaker = SdlSpeaker::open();
  if (!speaker) throw std::runtime_error("no audio device; try SDL_AUDIODRIVER=dummy");
  return speaker;
}

void drawForReal(SpyVideo& video) {
  video.dry = false;
  engine().draw();
  video.finish();
  video.dry = true;
}

}  // namespace

void measureFramesAndPeakMemory() {
  const double bare = bareWindowPeakMegabytes();
  SpyVideo video;
  const auto speaker = openSpeaker();
  Player player({.video = &video, .speaker = speaker.get()});
  drawForReal(video);

  Worst underFinger;
  Worst atChange;
  int paced = 0;
  player.frameWrapper = [&](const auto& frame) {
    const auto began = std::chrono::steady_clock::now();
    const int loads = video.loads;
    const int uploads = video.uploads;
    // Waiting for a picture and uploading it count as work, not as drawing.
    const double work = millisecondsOf([&] {
      frame();
      engine().draw();
    });
    if (engine().input().fingerDown()) underFinger.consider(work, player);
    if (video.uploads != uploads) {
      atChange.consider(work + millisecondsOf([&] { drawForReal(video); }), player);
    }

    if (video.loads != loads) paced = kPacedFrames;
    if (paced-- > 0) {
      std::this_thread::sleep_until(began + std::chrono::duration<double>(player.frameSeconds()));
    }
  };
  openMap(player);
  playAllLevels(player);

  report("longest work in a frame with a finger down", underFinger.milliseconds, "ms",
         Bound::AtMost, 8, underFinger.where);
  report("longest frame at a scene or part change", atChange.milliseconds, "ms", Bound::AtMost, 100,
         atChange.where);
  report("peak memory above a bare window", ownMegabytes("VmHWM") - bare, "MB", Bound::AtMost, 100,
         fmt::format("bare: {:.0f} MB", bare));
}

void measureGrowth() {
  SpyVideo video;
  const auto speaker = openSpeaker();
  Player player({.video = &video, .speaker = speaker.get()});
  player.frameWrapper = [&](const auto& frame) {
    const int uploads = video.uploads;
    frame();
    engine().draw();
    if (video.uploads != uploads) drawForReal(video);
  };
  openMap(player);

  std::vector<double> resident;
  for (int round = 1; round <= kRounds; ++round) {
    playAllLevels(player);
    resident.push_back(ownMegabytes("VmRSS"));
  }
  report("memory after round 20 against round 2", 100 * (resident.back() / resident[1] - 1), "%",
         Bound::AtMost, 2,
         fmt::format("{:.1f} MB against {:.1f} MB", resident.back(), resident[1]));
}

}  // namespace tortelane::bench
