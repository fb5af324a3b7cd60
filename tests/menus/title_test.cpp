/*
 * Covers the game from the splash to the title and on to the map: what is shown, sung and sent to
 * the Java side, and from when each button counts. The title opens one second into the game, and
 * settle waits until its entry is over. Many checks read the player's record of events, which
 * grows through the whole test, so they look only at what came after a given time or at the last
 * entry.
 */
#include "app/settings.h"
#include "menus/menu_test.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

struct Title : MenuTest {
  void settle() {
    player.waitForScene("MainScreen");
    // Ends 4.7 s into the game, just before the first blink at 5 s.
    player.wait(3.7);
  }

  // The last value that was set. There has to be one already, as back() on an empty list is
  // undefined.
  float volume(std::string_view of) { return player.eventsOf(Volume, of).back().value; }
};

TEST_F(Title, FollowsTheSplashAfterASecondWhateverTheChildDoes) {
  snapshot(player, "splash");
  // An empty name matches everything, so the splash is a single picture.
  EXPECT_EQ(player.countInView(""), 1);
  player.tap(kCentre);
  player.back();
  EXPECT_NEAR(player.waitForScene("MainScreen"), 1, 0.001);
  EXPECT_FALSE(engine().inTransition());
  // Order and repeats both count here, unlike in the check after the name has been sung.
  EXPECT_THAT(namesSince(player, Java, 1), ElementsAre("sendScreen", "mainScreenFalse", "hideMore",
                                                       "mainScreenFalse", "hideMore"));
  // The label is drawn last, on top of everything else.
  EXPECT_TRUE(player.nodes().back().isLabel);

  EXPECT_NEAR(player.waitForSound("Tortelane.mp3"), 1.5, kMoment);
  player.wait(1);
  EXPECT_THAT(namesSince(player, Java, 1.9),
              UnorderedElementsAre("mainScreenTrue", "showMore", "showMore"));
  EXPECT_THAT(namesSince(player, Music, 1.9), ElementsAre("MAIN SCREEN.mp3"));
}

TEST_F(Title, TheCookBlinksEveryTwoSeconds) {
  settle();
  snapshot(player, "title");
  // These are times since the start of the game, so the first blink comes four seconds after the
  // title opens. Each one keeps the eyes shut for half a second.
  for (const double due : {5, 7, 9}) {
    EXPECT_NEAR(player.waitForPicture("char_eyeblink_close.png"), due, kMoment);
    EXPECT_FALSE(player.sees("char_eyelash.png"));
    snapshot(player, "title-blink");
    EXPECT_NEAR(player.waitForPicture("char_eyelash.png"), due + 0.5, kMoment);
  }
}

TEST_F(Title, TogglesSetTheVolumesThatComeBackWithTheGame) {
  // Each row starts from what the one before it left. The "off" pictures can be tapped only after
  // the "on" ones have been, so the rows cannot change places.
  constexpr struct {
    std::string_view tapped;
    float music, effects;
  } kTaps[] = {{"mainscreen_sound_on.png", 0, 1},
               {"mainscreen_vocal_on.png", 0, 0},
               {"mainscreen_sound_off.png", 1, 0},
               {"mainscreen_vocal_off.png", 1, 1}};
  settle();
  // A first trip to the background and back sets both volumes, so that volume() has something to
  // read even for the one not yet toggled.
  player.background();
  player.foreground();
  for (const auto& [tapped, music, effects] : kTaps) {
    SCOPED_TRACE(tapped);
    player.tap(tapped);
    player.wait(1.1);
    EXPECT_THAT(std::pair(volume("music"), volume("effects")), Pair(music, effects));
    // In the background both are silent whatever the buttons say, and coming back must restore the
    // chosen values rather than full volume.
    player.background();
    EXPECT_THAT(std::pair(volume("music"), volume("effects")), Pair(0, 0));
    player.foreground();
    EXPECT_THAT(std::pair(volume("music"), volume("effects")), Pair(music, effects));
  }
}

TEST_F(Title, TheBackKeyGoesToTheJavaSideFromOneSecondIn) {
  player.waitForScene("MainScreen");
  player.wait(0.9);
  player.back();
  EXPECT_THAT(player.eventsOf(Java, "getInstance"), IsEmpty());
  // Brings the title from 0.9 to 1.1 s, past the second during which the back key is ignored.
  player.wait(0.2);
  player.back();
  EXPECT_THAT(player.eventsOf(Java, "getInstance"), SizeIs(1));
  EXPECT_EQ(player.scene(), "MainScreen");
}

TEST_F(Title, TheLabelOpensThePolicyAndTheNameSingsOnceAtATime) {
  settle();
  player.tap("Privacy Policy");
  EXPECT_THAT(namesSince(player, Url), ElementsAre(settings::kPrivacyPolicyAddress));

  for (int tap = 0; tap < 5; ++tap) {
    player.tap("mainscreen_title_android.png");
    player.wait(1);
  }
  // One is the greeting on entry. Of the five taps, a second apart, only two start the name again,
  // as the others fall while it is still being sung.
  EXPECT_EQ(player.timesHeard("Tortelane.mp3"), 1 + 2);
}

TEST_F(Title, PlayFadesToTheMapOnce) {
  settle();
  const double tapped = player.now();
  player.tap("mainscreen_play_btn.png");
  player.tap("mainscreen_play_btn.png");
  player.wait(0.2);
  snapshot(player, "title-play");
  EXPECT_THAT(namesSince(player, Sound, tapped),
              ElementsAre("PARTICLE 1.mp3", "ToolApplyParticle.mp3"));
  EXPECT_NEAR(player.waitForScene("LevelScreen") - tapped, 0.3, kMoment);
  // The map opens after 0.3 s and the fade takes one more second.
  EXPECT_NEAR(player.waitUntil("the fade", [] { return !engine().inTransition(); }) - tapped, 1.3,
              kMoment);
  EXPECT_THAT(player.eventsOf(Java, "showInterstitialAd"), IsEmpty());
}

TEST_F(Title, TakesPlayWhileTheMapStillFadesIntoIt) {
  openMap(player);
  player.back();
  const double opened = player.waitForScene("MainScreen");
  player.wait(0.2);
  // The case is only worth testing while the fade from the map is still running.
  ASSERT_TRUE(engine().inTransition());
  const double tapped = player.now();
  player.tap("mainscreen_play_btn.png");
  player.tap("mainscreen_play_btn.png");
  EXPECT_THAT(namesSince(player, Sound, opened),
              ElementsAre("PARTICLE 1.mp3", "ToolApplyParticle.mp3"));
  EXPECT_NEAR(player.waitForScene("LevelScreen") - tapped, 0.3, kMoment);
  player.wait(3.4);
  // A second tap that was heeded would open the map twice and show up here.
  EXPECT_THAT(namesSince(player, Scene, opened), ElementsAre("MainScreen", "LevelScreen"));
  EXPECT_EQ(markerUnderPin(player), 1);
}

TEST_F(Title, PlayAsksForAnAdIfTheJavaSideWantsOne) {
  globals.isshowFullAdAtLevelScreenFromService = true;
  settle();
  player.tap("mainscreen_play_btn.png");
  player.waitForScene("LevelScreen");
  player.wait(0.15);
  // An ordinary fade would still be running 0.15 s after the map opened, so with an ad the map
  // comes without one.
  EXPECT_FALSE(engine().inTransition());
  EXPECT_THAT(player.eventsOf(Java, "showInterstitialAd"), SizeIs(1));
}

TEST_F(Title, ThePromotionWaitsForBothItsPermissionAndItsPicture) {
  const std::string picture = assets().pathOf("Z.png");
  // Sets what the Java side would, gives the title a frame to notice it and taps the promotion's
  // place. The events add up over the test, so once a tap has been answered the result stays true
  // and the case that should succeed has to come last.
  const auto answers = [&](bool allowed, const std::string& path) {
    globals.isMoreAppShowFromService = allowed;
    globals.MoreAppPath = path;
    player.frame();
    player.tap({1054, 120});
    return !player.eventsOf(Java, "MoreAppBTNOnClickListenerF").empty();
  };
  settle();
  EXPECT_FALSE(answers(false, picture));
  EXPECT_FALSE(answers(true, ""));
  // A path alone is not enough while there is no file behind it.
  EXPECT_FALSE(answers(true, "/not/yet/there.png"));
  EXPECT_TRUE(answers(true, picture));

  openMap(player);
  // The map shows the promotion as well, at its own height.
  EXPECT_THAT(player.where(picture), IsAt({1054, 658}));
}

}  // namespace
}  // namespace tortelane
