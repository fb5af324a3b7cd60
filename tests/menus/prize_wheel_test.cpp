#include <algorithm>
#include <cmath>
#include <set>

#include "menus/menu_test.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

struct PrizeWheel : MenuTest {};

/// In drawing order, so a picture that has left the wheel comes last.
std::vector<Sighting> prizes(const Player& player) {
  std::vector<Sighting> nodes = player.nodes();
  std::erase_if(nodes,
                [](const Sighting& node) { return !node.picture.starts_with("SpinObject"); });
  return nodes;
}

TEST_F(PrizeWheel, OneSpinLeadsToTheMapWhateverElseIsPressed) {
  TestKitchen::enter(player, 2);
  player.tap(TestKitchen::kDone);
  player.wait(0.5);
  snapshot(player, "wheel-1-growing");
  player.wait(0.7);
  snapshot(player, "wheel-2-waiting");
  player.tap(kHomeButton);
  player.back();
  player.wait(0.5);

  player.press("SpinButton.png");
  const double tapped = player.now();
  player.lift();
  const auto pesterUntil = [&](double moment, std::string_view shot) {
    while (player.now() < tapped + moment) {
      player.tap("SpinButton.png");
      player.tap(kHomeButton);
      player.back();
    }
    snapshot(player, shot);
  };
  pesterUntil(3, "wheel-3-spinning");
  pesterUntil(9.2, "wheel-4-stopped");
  pesterUntil(10, "wheel-5-jump");
  pesterUntil(12, "wheel-6-prize");

  EXPECT_NEAR(player.waitForScene("LevelScreen") - tapped, 12.6, 0.02);
  EXPECT_THAT(namesSince(player, Sound, tapped),
              UnorderedElementsAre("Other button.mp3", "wheel spin_1.mp3", "ToolApplyParticle.mp3",
                                   "last rays jump object_2.mp3", "last rays particle_3.mp3"));
  EXPECT_THAT(player.eventsOf(Particles, "SpinWheelParticle.plist"),
              ElementsAre(Field(&Event::t, DoubleNear(tapped + 1, kMoment))));
  EXPECT_THAT(player.eventsOf(Java, "showInterstitialAd"),
              ElementsAre(Field(&Event::t, DoubleNear(tapped + 12.5, 0.02))));
  player.wait(5.1);
  EXPECT_EQ(markerUnderPin(player), 3);
}

// The shade is drawn small and shown enlarged; shown at its own size it would dim only the wheel.
TEST_F(PrizeWheel, ItsShadeDimsTheWindowToEveryCorner) {
  TestKitchen::enter(player);
  player.tap(TestKitchen::kDone);
  player.wait(1.2);

  const Rect shade = player.find("SpinShadow.png")->box;
  for (const Vec2 corner : {Vec2{0, 0}, {1024, 0}, {0, 768}, {1024, 768}}) {
    const Vec2 off = corner - shade.centre();
    EXPECT_LT(std::hypot(off.x / shade.width, off.y / shade.height), 0.5f)
        << corner.x << ", " << corner.y;
  }
}

TEST(PrizeWheelLuck, ThePictureUnderTheArrowIsTheOneWon) {
  constexpr float kHalfWidestSegment = 26.5f;
  std::set<std::ptrdiff_t> segmentsWon;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    Player player({.seed = seed, .fps = 30});
    TestKitchen::enter(player);
    player.tap(TestKitchen::kDone);
    player.wait(1.2);
    player.tap("SpinButton.png");
    player.wait(9.2);

    const std::vector<Sighting> onWheel = prizes(player);
    const float stop = player.find("SpinWheel.png")->rotation;
    player.wait(2);
    const std::vector<Sighting> afterwards = prizes(player);
    const auto won =
        std::ranges::mismatch(onWheel, afterwards, {}, &Sighting::rotation, &Sighting::rotation)
            .in1;
    ASSERT_NE(won, onWheel.end());

    EXPECT_NEAR(std::remainder(stop + won->rotation, 360), 0, kHalfWidestSegment);
    EXPECT_EQ(afterwards.back().picture, won->picture);
    EXPECT_THAT(player.where(won->picture), IsAt({512, 434}));
    EXPECT_THAT(missingAssets(player), IsEmpty());
    segmentsWon.insert(won - onWheel.begin());
  }
  EXPECT_THAT(segmentsWon, SizeIs(8));
}

}  // namespace
}  // namespace tortelane
