/*
 * Tests the traffic between the game and a real JVM in both directions. Outward calls go from
 * demoClass and GoogleAnalytics through the Host port into Java, which notes them in a journal
 * that the tests read back. Inward calls are made by having Java run its own callback methods, and
 * show up in globals, the log, the journal or the running engine. The JVM, its journal and globals
 * outlive a single test, so the fixture resets or drains them around each one.
 */
#include <climits>

#include "app/analytics.h"
#include "app/globals.h"
#include "app/java_bridge.h"
#include "app/settings.h"
#include "game.h"
#include "jvm/jvm.h"
#include "support/journey.h"
#include "support/log_tap.h"

namespace tortelane {
namespace {

using namespace testing;

constexpr char kTakesText[] = "(Ljava/lang/String;)V";
constexpr char kTakesTwoLists[] = "([Ljava/lang/String;[Ljava/lang/String;)V";
// A default-made value is passed as a Java null, in place of a string as well as of an array.
const JavaValue kNull;

const std::string kApp = "org.zentrel.cpp.AppActivity.";
const std::string kAds = "org.zentrel.lib.VSKActivity.";
const std::string kView = "org.zentrel.lib.ZentrelGLSurfaceView.";
const std::string kTracker = "org.zentrel.lib.ZentrelGoogleAnalytics.";
const std::string kNatives = "com.plumbrix.zentrel.jni.AndroidJNI.";

/// The real port, which can be made to ask for classes or methods that the host does not have.
struct Host : Java {
  std::optional<JavaValue> call(const JavaCall& wanted) override {
    JavaCall made = wanted;
    // The pointer to member picks which name to spoil, the class or the method. The spoilt copy
    // still goes to the real JVM, so the lookup fails there as it would on a host without it; a
    // null pointer passes the call on unchanged.
    if (misspelt) made.*misspelt += "Gone";
    return Jvm::instance().java().call(made);
  }

  std::string JavaCall::*misspelt = nullptr;
};

struct Bridge : Test {
  Bridge() { globals = {}; }
  // Looks for a pending exception first, because takeJournal makes JNI calls that are not allowed
  // while one is pending. The warnings come last, so that any caused by draining the journal count
  // too.
  ~Bridge() override {
    EXPECT_FALSE(jvm.env().ExceptionCheck());
    jvm.takeJournal();
    EXPECT_EQ(Jvm::takeWarnings(), "");
  }

  void startEngine() {
    // A second call destroys the engine of the first and builds a new one on the same ports, which
    // lets one test launch several times.
    game.emplace(Engine::Ports{*video, speaker, host, browser, observer},
                 Engine::Settings{HeadlessHost::builtPack(), store.path()});
  }

  void launch() {
    startEngine();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(tortelane_start(&jvm.env())->launch());
  }

  /// Has the JVM run a method of the class that declares the natives.
  void callBack(const char* method, const char* signature = "()V",
                std::vector<JavaValue> arguments = {}) {
    // The call goes from C++ into Java and from there back into the game's native code. Its result
    // is empty when the method is missing or throws.
    EXPECT_TRUE(jvm.java().call({kNativeCallbacks, method, signature, std::move(arguments)}))
        << method << " is not there, or threw";
  }

  // The switch is kept on the Java side of the shared JVM, so a test that turns it on has to turn
  // it off again before it ends.
  void setFailing(bool on) { jvm.java().call({"host/Journal", "setFailing", "(Z)V", {on}}); }

  Jvm& jvm = Jvm::instance();
  LogTap log;
  TemporaryFolder store;
  std::unique_ptr<Video> video = makeOffscreenVideo();
  SilentSpeaker speaker;
  Host host;
  NoBrowser browser;
  Observer observer;
  // Declared after the ports it is given, so that it is destroyed before them.
  std::optional<Engine> game;
};

// Provokes a complaint by calling GetVersion while the exception from FindClass is still pending.
// This gives meaning to the empty warnings that the destructor expects elsewhere. Taking the
// warnings here also empties them, or that same destructor would fail this test.
TEST_F(Bridge, TheJvmReallyChecks) {
  JNIEnv& env = jvm.env();
  env.FindClass("no/such/Class");
  env.GetVersion();
  env.ExceptionClear();
  EXPECT_THAT(Jvm::takeWarnings(), HasSubstr("WARNING"));
}

TEST_F(Bridge, EveryOutwardCallFindsItsMethod) {
  using Tracker = GoogleAnalytics;
  // Each call is paired with its exact journal line, class.method[arguments]. The lines pin down
  // what is easily lost on the way: submitScore swaps its arguments, non-ASCII text survives, and
  // an event value of LONG_MAX arrives as 2147483647, the largest Java int.
  const std::pair<std::function<void()>, std::string> calls[] = {
      {demoClass::VSKPromotion_HideMoreButton, kApp + "hideMore[]"},
      {demoClass::VSKPromotion_ShowMoreButton, kApp + "showMore[]"},
      {[] { demoClass::VSKPromotion_ShowHomeScreenPopup(true); }, kApp + "mainScreenTrue[]"},
      {[] { demoClass::VSKPromotion_ShowHomeScreenPopup(false); }, kApp + "mainScreenFalse[]"},
      {[] { demoClass::MoreAppBTNOnClickListener(true); }, kApp + "MoreAppBTNOnClickListenerF[]"},
      {demoClass::getInstance, kApp + "getInstance[]"},
      {demoClass::Show_Banner, kApp + "adshow[]"},
      {demoClass::Hide_Banner, kApp + "adhide[]"},
      {demoClass::signIn, kApp + "signin[]"},
      {demoClass::signOut, kApp + "signout[]"},
      {[] { demoClass::submitScore(42, "best"); }, kApp + "submitScore[best, 42]"},
      {[] { demoClass::showLeaderboard("best"); }, kApp + "showLeaderboard[best]"},
      {[] { EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled()); },
       kApp + "CheckInstalledAppVersion[]"},
      {[] { EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 2.5f); },
       "org.zentrel.cpp.MediaManager.getTotalDuration[a.mp3]"},
      {demoClass::ShowFullScreenAd, kAds + "showInterstitialAd[]"},
      {demoClass::CheckInternetConnection, kAds + "isInternetAvailable[]"},
      {demoClass::Show_Small_Ad, kAds + "showRectAd[]"},
      {demoClass::Hide_Small_Ad, kAds + "hideRectAd[]"},
      {[] { demoClass::setMultiTouchOn(true); }, kView + "multitouchon[]"},
      {[] { demoClass::setMultiTouchOn(false); }, kView + "multitouchoff[]"},
      {demoClass::rateThisApp, kNatives + "rateThisApp[]"},
      {[] { Tracker::setTrackerWithTrackingId("id"); }, kTracker + "setTrackerWithTrackingId[id]"},
      {[] { Tracker::sendScreen("Café"); }, kTracker + "sendScreen[Café]"},
      {[] { Tracker::setTrackUncaughtExceptions(true); },
       kTracker + "setTrackUncaughtExceptions[true]"},
      {[] { Tracker::setDispatchInterval(30); }, kTracker + "setDispatchInterval[30]"},
      {[] { Tracker::setCustomDimension(2, "x"); }, kTracker + "setCustomDimension[2, x]"},
      {[] { Tracker::sendEvent("a", "b", "c", -5); }, kTracker + "sendEvent[a, b, c, -5]"},
      {[] { Tracker::sendEvent("a", "b", "c", LONG_MAX); },
       kTracker + "sendEvent[a, b, c, 2147483647]"},
  };
  // The engine is started but not launched, since launching makes outward calls of its own and
  // these would land in the first entry's journal.
  startEngine();
  for (const auto& [make, noted] : calls) {
    make();
    // Taking the journal empties it, so each round sees its own call alone, and a call that
    // reached Java twice would fail.
    EXPECT_THAT(jvm.takeJournal(), ElementsAre(noted));
  }
}

TEST_F(Bridge, TheGameStartsAndJavaPausesIt) {
  launch();
  EXPECT_THAT(jvm.takeJournal(),
              ElementsAre(kTracker + "setTrackerWithTrackingId[" + settings::kTrackingId + "]",
                          kApp + "hideMore[]"));
  callBack("PauseView");
  // An advance of 1 is enough to reach MainScreen in the next test, so still being on the splash
  // after 2 shows that the pause holds.
  game->advance(2);
  EXPECT_EQ(game->scene()->name(), "SplashScreen");
  callBack("ResumeView");
  game->advance(2);
  EXPECT_THAT(jvm.takeJournal(), Contains(kTracker + "sendScreen[Tortelane : MainScreen]"));
}

TEST_F(Bridge, AMissingOrThrowingMethodIsSkipped) {
  // Launches afresh and expects the game to reach its main screen although no call gets through:
  // questions to Java answer false or 0, no exception stays pending and the journal is empty. The
  // same log line is expected whether the lookup failed or the method threw.
  const auto expectSkipped = [this] {
    log.lines.clear();
    launch();
    game->advance(1);
    EXPECT_EQ(game->scene()->name(), "MainScreen");
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0);
    EXPECT_FALSE(jvm.env().ExceptionCheck());
    EXPECT_THAT(jvm.takeJournal(), IsEmpty());
    EXPECT_THAT(log.lines, Contains("Failed to find static method of sendScreen"));
  };
  for (const auto name : {&JavaCall::className, &JavaCall::method}) {
    host.misspelt = name;
    expectSkipped();
  }
  // The names are put right first, so that in the last round the methods are found and it is their
  // throwing that is tested.
  host.misspelt = nullptr;
  setFailing(true);
  expectSkipped();
  setFailing(false);
}

TEST_F(Bridge, CallBacksSetThePromotionEvenBeforeThereIsAnEngine) {
  // The path holds printf and brace placeholders, so it arrives intact only if it is not used as a
  // format on the way.
  callBack("getMorePath", kTakesText, {"/tmp/%s%n{}.png"});
  EXPECT_EQ(globals.MoreAppPath, "/tmp/%s%n{}.png");
  callBack("isMoreAppShowFromService", "(Z)V", {true});
  EXPECT_TRUE(globals.isMoreAppShowFromService);
  EXPECT_FALSE(globals.isshowFullAdAtLevelScreenFromService);
  callBack("isshowFullAdAtLevelScreenFromService", "(Z)V", {true});
  EXPECT_TRUE(globals.isshowFullAdAtLevelScreenFromService);

  // These have no engine to act on; the check is that they return without throwing. The exact log
  // list below also shows that pausing, resuming, signing and the closed ad log nothing.
  callBack("FullAdClosedCallback", "(Z)V", {true});
  for (const char* method :
       {"PauseView", "ResumeView", "InternetTrueCallback", "InternetFalseCallback",
        "SignInSuccessfully", "SignOutSuccessfully"}) {
    callBack(method);
  }
  EXPECT_THAT(log.lines, ElementsAre("MoreAppBTNImgPath : /tmp/%s%n{}.png", "img Path 1",
                                     "Internet True Callback", "Internet False Callback"));
}

TEST_F(Bridge, ListsAreLoggedAsTheyStand) {
  callBack("sendLists");
  // Three groups, each running from "img Path" to "img Path over", with a numbered mark after each
  // list. An empty string in a list still gets its own line.
  EXPECT_THAT(log.lines, ElementsAre("img Path", "MoreAppImgPath : a%s", "MoreAppImgPath : ",
                                     "img Path 1", "MoreAppImgPath : b{}", "img Path over",  //
                                     "img Path", "MoreAppBTNImgPath : c", "img Path 1",
                                     "MoreAppBTNImgUrl : d%n", "img Path 2", "img Path over",  //
                                     "img Path", "MoreAppExtras : 7", "MoreAppExtras : -1",
                                     "img Path 2", "img Path over"));
  log.lines.clear();
  callBack("sendLongList", "(I)V", {1000});
  // A call with two lists adds three marks, as in the first group above, so two lists of 1000 give
  // 2003 lines. Array elements fetched through JNI are local references, and the checking JVM
  // warns when too many are held at once.
  EXPECT_THAT(log.lines, SizeIs(2 * 1000 + 3));
}

TEST_F(Bridge, NullCountsAsEmpty) {
  callBack("getMoreAppImgPath", kTakesTwoLists, {kNull, kNull});
  callBack("getMoreAppBtnImgPath", kTakesTwoLists, {kNull, kNull});
  callBack("getMoreAppExtras", "([I)V", {kNull});
  // Only the marks are left: 3 for the image paths, 4 for the button lists and 3 for the extras
  // make 10.
  EXPECT_THAT(log.lines, AllOf(SizeIs(10), Each(StartsWith("img Path"))));

  // Set beforehand to show that null overwrites an earlier path and does not leave it standing.
  globals.MoreAppPath = "earlier.png";
  callBack("getMorePath", kTakesText, {kNull});
  EXPECT_EQ(globals.MoreAppPath, "");
}

TEST_F(Bridge, TheViewScaleIsAnyTextsNumberPlusOne) {
  // Text without a number counts as 0 and gives 1. Numbers beyond the int range stop at its ends,
  // and one is added as a float: 2147483647 becomes 2^31 without wrapping, and -2147483648 + 1
  // rounds back to -2^31. Cutting "-4294967295" down to 32 bits would have given 1 + 1 = 2.
  const std::pair<JavaValue, float> scales[] = {
      {"99", 100},
      {"abc", 1},
      {"-51", -50},
      {kNull, 1},
      {"2147483647", 0x1p31f},
      {"99999999999999999999999", 0x1p31f},
      {"-4294967295", -0x1p31f},
  };
  for (const auto& [text, scale] : scales) {
    callBack("ScaleMyView", kTakesText, {text});
    EXPECT_EQ(globals.ScalePixels, scale);
    EXPECT_THAT(jvm.takeJournal(), ElementsAre(kNatives + "taskbarRemoveCallback[]"));
  }
  EXPECT_EQ(log.lines.front(), "99 View Scale");

  launch();
  // Drops the calls made by the launch itself, so that an empty journal below speaks for
  // ScaleMyView alone.
  jvm.takeJournal();
  callBack("ScaleMyView", kTakesText, {"99"});
  EXPECT_THAT(jvm.takeJournal(), IsEmpty()) << "a scene is running";
}

}  // namespace
}  // namespace tortelane
