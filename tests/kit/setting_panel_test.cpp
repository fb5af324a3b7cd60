/*
 * Presses the home button of a test kitchen and checks when the map appears and which sounds end.
 * The map follows about 0.1 seconds after the press, and the tests use that gap for second taps
 * and late sounds.
 */
#include "support/test_kitchen.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

constexpr Vec2 kHome{-39, 711};

struct Settings : Test {
  Player player;
  TestKitchen& kitchen = TestKitchen::enter(player, 3);
};

TEST_F(Settings, HomeLeadsToTheMapOnceHoweverOftenItIsTapped) {
  EXPECT_THAT(player.where(kHomeButton), IsAt(kHome));
  globals.mixture_run = audio().loop("box move.mp3");
  player.tap(kHome);
  const double pressed = player.now();
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  // A second tap inside the gap; the checks below allow one ad and one change of scene in all.
  player.tap(kHome);

  EXPECT_NEAR(player.waitForScene("LevelScreen") - pressed, 0.1, 0.02);
  player.wait(3.4);
  EXPECT_THAT(player.eventsOf(Java, "showInterstitialAd"), SizeIs(1));
  EXPECT_THAT(namesSince(player, Event::Type::Scene, pressed), ElementsAre("LevelScreen"));
  EXPECT_EQ(markerUnderPin(player), 3);
  EXPECT_THAT(missingAssets(player), IsEmpty());
}

TEST_F(Settings, ALoopStartedJustAfterTheHomePressEndsWithTheLevel) {
  player.tap(kHome);
  const EffectId click = player.eventsOf(Sound, "Other button.mp3").back().id;
  // Starts after the press has already stopped the loops but before the scene changes at 0.1, so
  // the change itself has to end it. The click is a single sound and must not be cut.
  kitchen.after(0.05f, [] { audio().loop("box move.mp3"); });
  player.waitForScene("LevelScreen");

  ASSERT_EQ(player.timesHeard("box move.mp3"), 1);
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  EXPECT_THAT(player.eventsOf(Stop), Not(Contains(Field(&Event::id, click))));
}

TEST_F(Settings, ASceneThatEndsByItselfKeepsItsSounds) {
  audio().loop("box move.mp3");
  // Replaces the scene without the home button, and in that case the loop plays on.
  emptyStage(player);
  EXPECT_THAT(player.loopsPlaying(), SizeIs(1));
}

TEST_F(Settings, AHiddenHomeButtonTakesNoTap) {
  kitchen.settingPanel.HideSettingPanel();
  player.tap(kHome);
  // Well past the 0.1 seconds that a working press needs to reach the map.
  player.wait(0.5);
  ASSERT_EQ(player.scene(), "TestKitchen");

  kitchen.settingPanel.ShowSettingPanel();
  expectHomeLeavesQuietly(player);
}

}  // namespace
}  // namespace tortelane
