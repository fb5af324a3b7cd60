/*
 * Drives the level map from its opening to the launch of a level: the pin pops up, walks along the
 * path to the tapped marker, the map zooms in and the scene opens. The first nine levels lead to a
 * plain test kitchen, so the map can be checked without playing a recipe. LevelMap::walkTo records
 * the pin on its way, and passes compares that track with the bends of the path. Touches count
 * only from about 3.3 s after the map opens, which is why several tests wait 3.4 s before they
 * tap.
 */
#include <algorithm>

#include "menus/menu_test.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

constexpr std::string_view kPin = "LV_GIRL-5.png";

struct LevelMap : MenuTest {
  // Levels 1 to 9 are entries 0 to 8. The tenth keeps its own route, which leads to the review
  // page.
  LevelMap() { std::fill_n(routes.levels.begin(), 9, makeScene<TestKitchen>); }

  /// Taps a marker, and gives the pin's place in each frame of its way there.
  std::vector<Vec2> walkTo(int level) {
    std::vector<Vec2> track;
    player.tap(numbered("level_{}.png", level));
    const std::string arrived = numbered("Level_Press_{}.png", level);
    // The condition runs once a frame and notes the pin before it looks for the pressed marker, so
    // the track includes the frame of arrival and its size is the length of the walk in frames.
    player.waitUntil(arrived, [&] {
      track.push_back(player.where(kPin));
      return player.sees(arrived);
    });
    return track;
  }
};

/// Whether the track passes through those points, in that order.
bool passes(const std::vector<Vec2>& track, std::initializer_list<Vec2> points) {
  auto reached = track.begin();
  // Each search starts where the last one ended, so points passed in another order are not found.
  // A missed point leaves reached at the end, where the later searches stay, and the result is
  // false.
  for (const Vec2 point : points) {
    reached =
        std::find_if(reached, track.end(), [&](Vec2 at) { return (at - point).length() < 1; });
  }
  return reached != track.end();
}

TEST_F(LevelMap, TakesTouchesOnceThePinHasPoppedUp) {
  player.waitForScene("MainScreen");
  player.tap("mainscreen_play_btn.png");
  const double opened = player.waitForScene("LevelScreen");
  // Taps the first marker all through the fade. None of these taps may count, or the later times
  // would be off.
  player.waitUntil("the fade", [&] {
    player.tap(Vec2{73, 311});
    return !engine().inTransition();
  });
  EXPECT_NEAR(player.waitForPicture(kPin) - opened, 2.8, kMoment);
  // One sound for each of the ten markers as it comes in.
  EXPECT_EQ(player.timesHeard("tool entry in panel.mp3"), 10);

  const double heeded = player.waitUntil("an answer", [&] {
    player.tap(Vec2{73, 311});
    return player.timesHeard("Other button.mp3") > 0;
  });
  // The answer can only come with the first tap after 3.3 s, so it tends to be late rather than
  // early. The middle of the allowed range is moved by half a moment for that.
  EXPECT_NEAR(heeded - opened, 3.3 + kMoment / 2, kMoment);
  EXPECT_EQ(markerUnderPin(player), 1);
  EXPECT_NEAR(player.waitForScene("TestKitchen") - heeded, 1.6, kMoment) << "no walk, only a zoom";
}

TEST_F(LevelMap, ThePinWalksBothWaysRoundTheBends) {
  openMap(player);
  snapshot(player, "map");
  EXPECT_TRUE(passes(walkTo(10), {{216, 495},
                                  {333, 567},
                                  {506, 481},
                                  {412, 354},
                                  {525, 324},
                                  {643, 221},
                                  {744, 323},
                                  {912, 454},
                                  {781, 532},
                                  {633, 627},
                                  {489, 648},
                                  {548, 706}}));
  player.wait(1.3);
  snapshot(player, "map-zoom");
  player.waitForScene("WriteAReview");
  player.wait(1);
  player.tap(kHomeButton);
  player.waitForScene("LevelScreen");
  player.wait(3.4);

  const std::vector<Vec2> back = walkTo(2);
  // Two of the bends differ from those on the way out: {648, 216} instead of {643, 221} and {411,
  // 353} instead of {412, 354}. Both pairs are more than 1 apart, so passes tells the two
  // directions apart.
  EXPECT_TRUE(passes(back, {{489, 648},
                            {633, 627},
                            {781, 532},
                            {912, 454},
                            {744, 323},
                            {648, 216},
                            {525, 324},
                            {411, 353},
                            {506, 481},
                            {333, 567},
                            {216, 495}}));
  // Allows 335 to 339 frames. One frame more or less in each of the eleven moves would already
  // fall outside.
  EXPECT_NEAR(back.size(), 11 * 30 + 7, 2) << "frames: eleven moves, and one between two steps";
  EXPECT_EQ(player.countInView("Level_Press_"), 1);
  player.waitForScene("TestKitchen");
  player.wait(1);
  expectHomeLeavesQuietly(player);
  player.wait(3.4);
  // The recipe was left, not finished, so the pin stays at marker 2 instead of walking on.
  EXPECT_EQ(markerUnderPin(player), 2);
}

TEST_F(LevelMap, AfterARecipeThePinWalksOnToTheNextMarker) {
  openLevel(player, 4);
  player.tap(TestKitchen::kDone);
  player.wait(1.2);
  player.tap("SpinButton.png");
  const double opened = player.waitForScene("LevelScreen");

  EXPECT_NEAR(player.waitForPicture(kPin) - opened, 2, kMoment);
  EXPECT_EQ(markerUnderPin(player), 4);
  player.wait(1);
  // One second after the pin appeared it is on its way from marker 4 to 5, near this bend. The
  // wider tolerance allows for its movement.
  EXPECT_THAT(player.where(kPin), IsAt({412, 354}, 5));
  EXPECT_NEAR(player.waitForPicture("Level_Press_5.png") - opened, 3.5, kMoment);

  // Taps count again about a second and a half after the pin has arrived: the one at 1.4 s is
  // ignored, and the one that walkTo makes 0.2 s later is taken.
  player.wait(1.4);
  player.tap("level_6.png");
  EXPECT_TRUE(player.sees("Level_Press_5.png")) << "too early";
  player.wait(0.2);
  EXPECT_TRUE(passes(walkTo(6), {{643, 221}, {744, 323}}));
}

TEST_F(LevelMap, LevelOneAfterAFinishedRecipeIsAnOrdinaryEntry) {
  openLevel(player, 1);
  player.tap(TestKitchen::kDone);
  expectWheelThenNextMarker(player, 1);
  player.tap("level_1.png");
  // Leaves before the level can launch, so that the map is next entered from the title with level
  // 1 chosen.
  player.back();
  player.waitForScene("MainScreen");
  player.wait(1);

  openMap(player);
  // Were this still taken for the return from a finished recipe, the pin would walk on to marker
  // 2.
  EXPECT_EQ(markerUnderPin(player), 1);
  EXPECT_TRUE(player.sees("Level_Press_1.png"));
  chooseLevel(player, 1);
  EXPECT_EQ(player.scene(), "TestKitchen");
}

TEST_F(LevelMap, TheBackKeyLeavesFromAnyStateAndLaunchesNothing) {
  // Walking, zooming, and waiting to launch.
  for (const double afterTap : {0.2, 1.0, 1.95}) {
    openMap(player);
    // Picks a marker the pin is not standing on, since a tap on its own marker gives no walk to
    // interrupt.
    player.tap(markerUnderPin(player) == 1 ? "level_2.png" : "level_1.png");
    player.wait(afterTap);
    player.back();
    player.wait(0.3);
    snapshot(player, "map-leaving");
    // Longer than what was left until the launch in each of the three cases, so a launch that was
    // not called off would show.
    player.wait(3);
    EXPECT_EQ(player.scene(), "MainScreen");
  }
  EXPECT_THAT(player.eventsOf(Event::Type::Scene, "TestKitchen"), IsEmpty());
}

TEST_F(LevelMap, HomeLeadsToTheTitleOnce) {
  openMap(player);
  const double tapped = player.now();
  player.tap("Setting_home.png");
  player.tap("Setting_home.png");
  EXPECT_EQ(player.timesHeard("Other button.mp3"), 1);
  EXPECT_NEAR(player.waitForScene("MainScreen") - tapped, 0.6, kMoment);
  // The title opens 0.6 s after the tap and the fade takes another 1.5 s.
  EXPECT_NEAR(player.waitUntil("the fade", [] { return !engine().inTransition(); }) - tapped, 2.1,
              kMoment);
}

TEST_F(LevelMap, ATapOnTwoMarkersChoosesTheOneOnTop) {
  openMap(player);
  const Vec2 between = (player.where("level_9.png") + player.where("level_10.png")) / 2;
  const auto drawn = player.nodes();
  // Makes sure that the point lies on the marker's picture and gives its place in the drawing
  // order. Both results point into the same list, so they can be compared, and the later one is on
  // top.
  const auto at = [&](std::string_view picture) {
    const auto it = std::ranges::find(drawn, picture, &Sighting::picture);
    EXPECT_TRUE(it != drawn.end() && it->box.holds(player.toWindow(between))) << picture;
    return it;
  };
  ASSERT_LT(at("level_9.png"), at("level_10.png")) << "10 is drawn over 9";

  player.tap(between);
  EXPECT_EQ(player.timesHeard("Other button.mp3"), 1);
  player.waitForPicture("Level_Press_10.png");
  EXPECT_FALSE(player.sees("Level_Press_9.png"));
}

}  // namespace
}  // namespace tortelane
