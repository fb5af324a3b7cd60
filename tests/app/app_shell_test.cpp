/*
 * Checks what launching leaves in the store, in the language and in the calls to Java, and how the
 * clock and looping sounds behave across a trip to the background. The launch tests give the
 * player a temporary folder, and read it back through a second Store to see what was really saved.
 */
#include "app/settings.h"
#include "support/test_kitchen.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

TEST(Launch, NamesTheTrackerAndSavesTheStartUpValues) {
  const TemporaryFolder folder;
  const Player player({.store = folder.path()});

  EXPECT_THAT(namesSince(player, Java), ElementsAre("setTrackerWithTrackingId", "hideMore"));
  EXPECT_THAT(player.eventsOf(Java)[0].call.arguments,
              ElementsAre(JavaValue{std::string(settings::kTrackingId)}));
  EXPECT_EQ(globals.LanguageID, 13);

  const Store saved(folder.path());
  EXPECT_EQ(saved["SpineIndex"].integer(), 1);
  EXPECT_EQ(saved["SpineResetData"].integer(), 1000);
  EXPECT_EQ(saved["AdScaleRatio"].number(), 1);
  EXPECT_EQ(saved["Scale_Ratio"].number(), 1);
  EXPECT_FALSE(saved["IsAppOpenFirsTime_Spine"].flag(true));
  EXPECT_FALSE(saved["Ad_Gravity_Bottom"].flag(true));
  EXPECT_FALSE(saved["SpineDataFlag_"].exists());
}

TEST(Launch, TakesTheStoredLanguageAndClearsTheNumberedFlags) {
  const TemporaryFolder folder;
  Store earlier(folder.path());
  earlier.set("IsLocalAppLanguage", true);
  earlier.set("MyMultiLanguageID", 5LL);
  // Entry 1001 is within this number and has its flag cleared; entry 1002 lies beyond it and gets
  // none.
  earlier.set("SpineResetData", 1001LL);
  // Looks like format placeholders, and has to come through unchanged in the flag's name.
  earlier.set("1001", std::string("%s{}"));
  earlier.set("1002", std::string("beyond"));
  ASSERT_TRUE(earlier.flush());

  Player player({.store = folder.path()});
  const Store saved(folder.path());
  EXPECT_FALSE(saved["SpineDataFlag_"].flag(true));
  EXPECT_FALSE(saved["SpineDataFlag_%s{}"].flag(true));
  EXPECT_FALSE(saved["SpineDataFlag_beyond"].exists());
  EXPECT_EQ(saved["SpineResetData"].integer(), 1000);

  // Checked before the wait, during which the language goes back to 13.
  EXPECT_EQ(globals.LanguageID, 5);
  player.waitForScene("MainScreen");
  EXPECT_EQ(globals.LanguageID, 13) << "the first text looked up sets it back";
}

TEST(Background, StopsTheClock) {
  Player player;
  player.wait(0.5);
  player.background();
  player.wait(10);
  player.foreground();
  EXPECT_NEAR(player.waitForScene("MainScreen"), 11, kMoment);
}

TEST(Background, ResumesOnlyTheEffectsThatItPaused) {
  Player player;
  audio().loop("wheel spin_1.mp3");
  // Paused before the background, so coming back must leave it paused.
  audio().pause(audio().loop("box move.mp3"));

  player.background();
  // A second call finds nothing playing, and must not forget what the first one paused.
  player.background();
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  player.foreground();
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("wheel spin_1.mp3"));

  // Now the background has nothing to pause, so a list left from the first round would wrongly
  // restart the wheel.
  audio().pauseAll();
  player.background();
  player.foreground();
  EXPECT_THAT(player.loopsPlaying(), IsEmpty()) << "it remembered the time before";
}

}  // namespace
}  // namespace tortelane
