/*
 * Puts two loading scenes and a gift popup on screen directly, then plays them by touch until the
 * map appears. Durations run from the moment a scene was put in place or a gift was tapped. Each
 * test ends by checking which marker the map's pin stands on.
 */
#include "menus/menu_test.h"
#include "menus/unused/loading_scene.h"
#include "menus/unused/present_popup.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

struct UnusedScenes : MenuTest {
  double open(Routes::Factory scene) {
    engine().replaceScene(scene());
    // The time is read before the first frame runs, so durations measured from it include that
    // frame.
    const double created = player.now();
    player.frame();
    return created;
  }
};

TEST_F(UnusedScenes, BothLoadingScenesLeadToTheMap) {
  for (const auto scene : {LoadingScene::createScene, LoadingScene_ios::createScene}) {
    const double opened = open(scene);
    player.wait(1.7);
    snapshot(player, player.scene());
    EXPECT_EQ(player.countInView("Loading_Text_") + player.countInView("ios_Loading_Text_"), 10);
    player.tap(kCentre);
    player.back();
    // The tap and the back button just before must neither hurry nor delay the map: it is still
    // expected 2.2 s after opening.
    EXPECT_NEAR(player.waitForScene("LevelScreen") - opened, 2.2, kMoment);
    player.wait(3.4);
    EXPECT_EQ(markerUnderPin(player), 1);
  }
}

TEST_F(UnusedScenes, OneGiftOpensAfterTheShuffleAndLeadsToTheMap) {
  TestKitchen::enter(player).add<PresentPopup>(1000000);
  player.wait(1.3);
  snapshot(player, "gift-1-shuffle");
  const double shuffling = player.now();
  player.tap("PrePGift1_1.png");
  player.wait(3.4);
  // The window opens 0.3 s after the popup was added. Six sounds, all of the moving boxes, mean
  // that the tap during the shuffle brought none of its own.
  EXPECT_THAT(namesSince(player, Sound, shuffling - 1), AllOf(SizeIs(6), Each("box move.mp3")));

  player.tap("PrePGift2_1.png");
  const double picked = player.now();
  // A second choice straight after the first must change nothing: gift 2 opens, and a single prize
  // is in view.
  player.tap("PrePGift3_1.png");
  player.waitForPicture("PrePGift2_2.png");
  player.waitForPicture("PrePGift2_3.png");
  player.wait(0.4);
  snapshot(player, "gift-2-opening");
  player.wait(1.5);
  snapshot(player, "gift-3-prize");
  EXPECT_EQ(player.countInView("PrePGift"), 0);
  EXPECT_EQ(player.countInView("PrePItem"), 1);

  EXPECT_NEAR(player.waitForScene("LevelScreen") - picked, 4.5, kMoment);
  EXPECT_THAT(player.eventsOf(Java, "showInterstitialAd"), SizeIs(1));
  player.wait(3.4);
  EXPECT_EQ(markerUnderPin(player), 2);
}

}  // namespace
}  // namespace tortelane
