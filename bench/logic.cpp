// The game without its devices.

#include <fmt/core.h>

#include "figures.h"
#include "support/journey.h"
#include "support/whole_game.h"

namespace tortelane::bench {

void measureLogic() {
  std::vector<double> frames;
  double played = 0;
  const double wall = millisecondsOf([&] {
    Player player;
    // Only the call to `frame` is timed here, while `wall` also covers building the player and
    // opening the map.
    player.frameWrapper = [&](const auto& frame) { frames.push_back(millisecondsOf(frame)); };
    openMap(player);
    playAllLevels(player);
    played = player.now();
  });
  report("a frame's logic, 99th percentile", quantile(frames, 0.99), "ms", Bound::AtMost, 0.1,
         fmt::format("{} frames", frames.size()));
  // Play is in seconds and `wall` in milliseconds: 600 s played in 1000 ms gives 600 x.
  report("headless playthrough against real time", played * 1000 / wall, "x", Bound::AtLeast, 500,
         fmt::format("{:.0f} s of play", played));
}

}  // namespace tortelane::bench
