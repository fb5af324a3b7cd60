/*
 * Checks the prize wheel that ends a recipe: its timing, the shade behind it and the choice of the
 * prize. A test finishes a kitchen at once, spins with one tap, and follows the wheel through its
 * stop, the prize's jump and the change to the map. The shade is checked both by its geometry and
 * by the brightness of real screenshots. The prize is found by comparing the pictures on the wheel
 * before and after the jump.
 */
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "levels/common/frame/level_scene_frame.h"
#include "menus/menu_test.h"
#include "platform/sdl/handles.h"
#include "support/scratch_assets.h"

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
  // Neither the home button nor the back key may lead away while the wheel waits to be spun.
  player.tap(kHomeButton);
  player.back();
  player.wait(0.5);

  player.press("SpinButton.png");
  // Taken between press and lift, so the times below count from the moment the button goes down.
  const double tapped = player.now();
  player.lift();
  // Presses everything that might disturb the wheel until the given moment. The loop has no wait
  // of its own and ends because the presses themselves let time pass.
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
  // The list is complete, so a second button or spin sound from all that pressing would fail it.
  EXPECT_THAT(namesSince(player, Sound, tapped),
              UnorderedElementsAre("Other button.mp3", "wheel spin_1.mp3", "ToolApplyParticle.mp3",
                                   "last rays jump object_2.mp3", "last rays particle_3.mp3"));
  EXPECT_THAT(player.eventsOf(Particles, "SpinWheelParticle.plist"),
              ElementsAre(Field(&Event::t, DoubleNear(tapped + 1, kMoment))));
  // The ad is asked for a tenth of a second before the map opens.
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
    // Asks for more than a corner inside the shade's box: it has to lie inside the ellipse that
    // fits into the box. A centred shade of 2048 by 1536 gives 512/2048 and 384/1536, both 0.25,
    // and a length of about 0.35. One of 1024 by 768 gives 0.5 twice and about 0.71, which fails.
    EXPECT_LT(std::hypot(off.x / shade.width, off.y / shade.height), 0.5f)
        << corner.x << ", " << corner.y;
  }
}

/// A recipe whose kitchen fills the window, finished as soon as its finale is started.
class FinishedKitchen : public LevelSceneFrame {
 public:
  FinishedKitchen() : LevelSceneFrame({}) {
    addSprite({"ph1_p1_BG.png", kCentre});
    fitWideScreen(*this);
  }
};

/// How bright each corner of the window is, red, green and blue added up.
std::array<int, 4> cornerLight(Player& player) {
  const ScratchAssets folder;
  // The picture goes through a file in a scratch folder, so what is measured is what was really
  // drawn and not what the scene says about itself.
  player.shot(folder.pathOf("shot.png"));
  const sdl::Surface shot(IMG_Load(folder.pathOf("shot.png").c_str()));
  std::array<int, 4> light{};
  const int inside = 6;
  const int corners[4][2] = {{inside, inside},
                             {shot->w - inside, inside},
                             {inside, shot->h - inside},
                             {shot->w - inside, shot->h - inside}};
  for (int i = 0; i < 4; ++i) {
    // Rows are pitch bytes apart, which may be more than the width of the picture takes. The three
    // colour bytes are only added up, so it does not matter which of them comes first; a white
    // corner gives 765.
    const auto* pixel = static_cast<const Uint8*>(shot->pixels) + corners[i][1] * shot->pitch +
                        corners[i][0] * shot->format->BytesPerPixel;
    light[i] = pixel[0] + pixel[1] + pixel[2];
  }
  return light;
}

// The wheel falls in from above the window and bounces below its place. From the moment its disc
// comes into sight, the kitchen is dimmed out to every corner of the window.
TEST(PrizeWheelShade, DimsEveryCornerWhileTheWheelFallsAndBounces) {
  Player player;
  routes.levels[0] = makeScene<FinishedKitchen>;
  openLevel(player, 1);
  // A cast to a reference throws if another scene is open, so the test cannot go on with the wrong
  // one.
  auto& kitchen = dynamic_cast<FinishedKitchen&>(engine().scene()->layer());
  // Has to be measured before the finale starts, as all later shots are compared with it.
  const std::array<int, 4> undimmed = cornerLight(player);

  kitchen.finale.start({});
  const double seen = player.waitUntil("the wheel", [&] { return player.sees("SpinWheel.png"); });
  while (player.now() < seen + 1.2) {
    const std::array<int, 4> light = cornerLight(player);
    for (int i = 0; i < 4; ++i) {
      // Each corner must lose more than a fifth of its light: one that had 500 has to stay below
      // 400. A corner that was black to begin with could not pass, so the kitchen's background has
      // to reach them all.
      EXPECT_LT(light[i], undimmed[i] * 0.8)
          << "corner " << i << ", " << player.now() - seen << " s after the wheel came into sight";
    }
    player.wait(0.1);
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
    // The wheel has stopped by now, but the prize has not yet left it.
    player.wait(9.2);

    const std::vector<Sighting> onWheel = prizes(player);
    const float stop = player.find("SpinWheel.png")->rotation;
    player.wait(2);
    const std::vector<Sighting> afterwards = prizes(player);
    // Finds the first place where the two lists differ in rotation. The prize moves to the end of
    // the drawing order, so the pictures after it move up: if the fourth was won, the first three
    // still agree and the fifth now stands in fourth place. If the last one was won, only its own
    // changed rotation gives it away.
    const auto won =
        std::ranges::mismatch(onWheel, afterwards, {}, &Sighting::rotation, &Sighting::rotation)
            .in1;
    ASSERT_NE(won, onWheel.end());

    // A picture is under the arrow when its own rotation and the wheel's add up to about a full
    // turn. The remainder is signed, so 350 + 15 gives 5 and 350 + 5 gives -5.
    EXPECT_NEAR(std::remainder(stop + won->rotation, 360), 0, kHalfWidestSegment);
    EXPECT_EQ(afterwards.back().picture, won->picture);
    EXPECT_THAT(player.where(won->picture), IsAt({512, 434}));
    EXPECT_THAT(missingAssets(player), IsEmpty());
    segmentsWon.insert(won - onWheel.begin());
  }
  // Over the hundred seeds every one of the eight segments has to win at least once.
  EXPECT_THAT(segmentsWon, SizeIs(8));
}

}  // namespace
}  // namespace tortelane
