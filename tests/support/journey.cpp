/*
 * Moves a test between splash, map, level and prize wheel by tapping pictures and waiting for
 * scenes, with fixed waits until touches are taken. The steps build on each other: the map is
 * opened, a level entered from it, and its fade sat out. Expectations are read back from the
 * player's recorded events and from the nodes on screen.
 */
#include "support/journey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tortelane {
namespace {

using testing::IsEmpty;

Vec2 markerOf(const Player& player, int level) {
  // A marker may show either of two pictures, and the pressed one is preferred when it is in view.
  const std::string pressed = fmt::format("Level_Press_{}.png", level);
  return player.where(player.sees(pressed) ? pressed : fmt::format("level_{}.png", level));
}

}  // namespace

void openMap(Player& player) {
  player.waitForScene("MainScreen");
  player.tap("mainscreen_play_btn.png");
  player.waitForScene("LevelScreen");
  player.wait(3.4);
}

double enterLevel(Player& player, int level) {
  player.tap(markerOf(player, level));
  // Any other scene ends the wait, so the map must be the current scene on entry; otherwise this
  // would return at once.
  return player.waitUntil("the level", [&] { return player.scene() != "LevelScreen"; });
}

double chooseLevel(Player& player, int level) {
  const double began = enterLevel(player, level);
  player.wait(1);
  return began;
}

double openLevel(Player& player, int level) {
  openMap(player);
  return chooseLevel(player, level);
}

void spinWheelToMap(Player& player) {
  player.waitForPicture("SpinButton.png");
  player.wait(1.2);
  player.tap("SpinButton.png");
  player.waitForScene("LevelScreen");
  player.wait(5.1);
}

int markerUnderPin(const Player& player) {
  // Runs to 10 because the pin is expected on marker 10 after level 9. A pin between two markers
  // matches none and gives 0.
  for (int level = 1; level <= 10; ++level) {
    const Vec2 standPoint = markerOf(player, level) + Vec2{10, 100};
    if ((player.where("LV_GIRL-5.png") - standPoint).length() < 1) return level;
  }
  return 0;
}

void expectWheelThenNextMarker(Player& player, int level) {
  spinWheelToMap(player);
  // A second wheel would have moved the pin on once more.
  EXPECT_EQ(markerUnderPin(player), level + 1);
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  EXPECT_THAT(missingAssets(player), IsEmpty());
}

void expectHomeLeavesQuietly(Player& player) {
  player.waitForPicture(kHomeButton);
  player.tap(kHomeButton);
  player.waitForScene("LevelScreen", 0.2);

  // Going to the background pauses just what is still playing.
  const std::size_t pausesBefore = player.eventsOf(Event::Type::Pause).size();
  player.background();
  const std::vector<Event> sounds = player.eventsOf(Event::Type::Sound);
  const std::vector<Event> pauses = player.eventsOf(Event::Type::Pause);
  for (std::size_t i = pausesBefore; i < pauses.size(); ++i) {
    // A pause is traced by its id to the sound that it stopped.
    EXPECT_EQ(std::ranges::find(sounds, pauses[i].id, &Event::id)->name, "Other button.mp3");
  }
  player.foreground();
}

bool seesArrowAt(const Player& player, Vec2 point) {
  constexpr float kBob = 22;
  return std::ranges::any_of(player.nodes(), [&](const Sighting& node) {
    return node.picture == kBobbingArrow && node.inView() &&
           (player.toScene(node.box.centre()) - point).length() <= kBob;
  });
}

// Samples 60 frames over one second and keeps the smallest gap. Frames in which either picture is
// missing are skipped, and if the two are never seen together the result stays infinite.
float arrowTipGap(Player& player, std::string_view picture) {
  const auto inScene = [&](const Rect& box) {
    const Vec2 low = player.toScene({box.x, box.y});
    const Vec2 high = player.toScene({box.right(), box.top()});
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  };
  float least = std::numeric_limits<float>::infinity();
  for (int frame = 0; frame < 60; ++frame) {
    const std::optional<Sighting> arrow = player.find(kBobbingArrow);
    const std::optional<Sighting> target = player.find(picture);
    if (arrow && target) {
      const Rect box = inScene(arrow->box);
      const Vec2 tip{box.centre().x, box.y};
      const Rect to = inScene(target->box);
      // Distance to the box along one axis, zero within its span. For a box from 100 to 200, a tip
      // at 230 gives max(-130, 0, 30) = 30, and one at 150 gives 0.
      const float dx = std::max({to.x - tip.x, 0.f, tip.x - to.right()});
      const float dy = std::max({to.y - tip.y, 0.f, tip.y - to.top()});
      least = std::min(least, std::hypot(dx, dy));
    }
    player.wait(1.0 / 60);
  }
  return least;
}

std::vector<std::string> missingAssets(const Player& player) {
  std::vector<std::string> names;
  for (const Event& event : player.eventsOf(Event::Type::Missing)) names.push_back(event.name);
  return names;
}

void snapshot(Player& player, std::string_view name) {
  // Without the variable nothing is saved or expected; with it, a screenshot that cannot be saved
  // fails the test.
  if (const char* folder = std::getenv("TORTELANE_SHOTS")) {
    EXPECT_TRUE(player.shot(fmt::format("{}/{}.png", folder, name)));
  }
}

void watch(Player& player, double seconds, std::string_view name) {
  player.wait(seconds);
  snapshot(player, name);
}

// GoogleTest finds this by its name and the argument's namespace, and prints points in failure
// messages with it.
void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

}  // namespace tortelane
