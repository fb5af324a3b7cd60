/*
 * Plays the smoothie level as a child would and checks which pictures, arrows and sounds come, and
 * when. Most tests run the recipe up to the point of interest with step helpers such as cutFruits,
 * juiceFruits and pourJuice, then do something early, late or wrong. The steps must follow the
 * recipe, since the fruits are cut before they are juiced and the juices are ready before they are
 * poured. Expected times are counted from an earlier event of the same run, so a test holds
 * however long the helpers took to get there.
 */
#include "levels/smoothie/recipe.h"
#include "support/level_test.h"

namespace tortelane::smoothie {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 2;
constexpr std::string_view kReady = "Ph2_THE SMOOTHIE IS READY NOW .mp3";
constexpr std::string_view kStars = "ViewCmplt_StarParticle.mp3";

class Smoothie : public LevelTest<kLevel> {
 protected:
  // Brings the kitchen to the point where cream can be added. The order is that of the recipe and
  // cannot be changed.
  void playToCones() {
    cutFruits(player);
    juiceFruits(player);
    fillGlass(player);
  }
};

TEST_F(Smoothie, IsMadeFromTheMapToTheWheelOnTime) {
  cook(player);
  expectWheelThenNextMarker(player, kLevel);

  // The stroke is taken to be half a second before its sound. From it, the last "ph3_put
  // sound.mp3" is due after 0.8 + 3.5 = 4.3 s and the juicing view after 6.8 s, which leaves 2.5 s
  // between them.
  const double lastStroke = lastHeard("Ph2_cutting.mp3") - 0.5;
  const double decorating = opened("Phase2_Smoothie_Decoration_View");
  const double garnished = lastHeard("Ph2_put sound.mp3");
  EXPECT_NEAR(opened("Phase_2_Smoothie_View"), lastStroke + 6.8, kMoment);
  // Several of these sounds come once for each fruit, so lastHeard pairs the last one with the
  // last event that leads to it. All of them lie in the past by now, and the order of the rows
  // does not matter.
  const std::pair<std::string_view, double> timetable[] = {
      {"ph3_put sound.mp3", lastStroke + 0.8 + 3.5},
      {"Ph2_SWITCH IT OFF.mp3", lastHeard("Ph2_Mixer run.mp3") + 2},
      {"Ph2_Mixture pour glass.mp3", lastHeard("Ph2_mixer on off.mp3") + 1.5},
      {"Ph2_SELECT YOUR FAVORITE GLASS.mp3", decorating + 1},
      {"Ph2_TIME TO GARNISH THE SMOOTHIE .mp3", lastHeard("Ph2_Cream put.mp3") + 2.9},
      {kReady, garnished + 1},
      {kStars, garnished + 1},
      {"Tool Entry.mp3", garnished + 3},
  };
  for (const auto& [voice, time] : timetable) EXPECT_NEAR(lastHeard(voice), time, kMoment) << voice;
  // The decoration view is already open, so this relies on waitForSound giving the time of a sound
  // that has been heard before the call.
  EXPECT_NEAR(player.waitForSound("Ph2_GREAT JOB .mp3"), decorating - 4.5, kMoment);

  // An order has three fruits, so nine cuts come to three a fruit, and the call to switch on the
  // mixer comes once a fruit. Instructions with a count of 1 would show 3 here if they were
  // repeated with each fruit.
  const std::pair<std::string_view, int> counts[] = {
      {"Ph2_cutting.mp3", 9},
      {"ph3_put sound.mp3", 12},
      {"Ph2_PUT THE FRUIT PIECES IN THE MIXER.mp3", 1},
      {"Ph2_SWITCH ON THE MIXER .mp3", 3},
      {"Ph2_REPEAT THE PROCESS FOR OTHER FRUITS .mp3", 1},
      {"Ph2_POUR THE DIFFERENT FRUIT JUICES IN IT .mp3", 1},
      {"Ph2_ADD YOUR FAVORITE CREAM TO IT .mp3", 1},
      {"Ph2_GARNISH IT WITH FRESH FRUITS .mp3", 1},
  };
  for (const auto& [voice, times] : counts) EXPECT_EQ(player.timesHeard(voice), times) << voice;
}

struct Serving {
  Order order;
  // One of the runs below has 120 frames a second and the others 30, so pouring and sprinkling
  // must give the same glass whatever the length of a frame.
  int fps;
};

class SmoothieMenu : public testing::TestWithParam<Serving> {};

TEST_P(SmoothieMenu, EveryChoiceEndsUpInTheGlass) {
  const auto& [order, fps] = GetParam();
  Player player({.fps = fps});
  openLevel(player, kLevel);
  cookToOrder(player, order);

  // From the back to the front, so that each juice shows above the one before it.
  std::vector<std::pair<std::string, float>> layers;
  for (const Sighting& node : player.nodes()) {
    // Only pictures shown in part carry a percent, which picks the juice fills out of everything
    // else in view.
    if (node.percent) layers.emplace_back(node.picture, *node.percent);
  }
  // The turns are indices into the fruits, not fruit numbers. With fruits {4, 5, 1} and turns {2,
  // 0, 1}, the first pour is fruit 1, the second fruit 4 and the third fruit 5.
  const auto layer = [&order = order](int pour, float percent) {
    return std::pair(fmt::format("Ph2_p3_Fruits{}-Juice-fill_Glass{}.png",
                                 order.fruits[order.turns[pour]], order.glass),
                     percent);
  };
  // Each fill starts at the bottom of the glass and hides the lower part of the ones behind it.
  // What stays visible is the first juice up to 35, the second from 35 to 70 and the third from 70
  // to 100.
  EXPECT_THAT(layers, ElementsAre(layer(2, 100), layer(1, 70), layer(0, 35)));
  // The surface of the drink belongs to the juice poured last.
  EXPECT_TRUE(player.sees(fmt::format("Ph2_p3_Fruits{}-Juice_top_Glass{}.png",
                                      order.fruits[order.turns[2]], order.glass)));
  EXPECT_TRUE(player.sees(fmt::format("Ph2_p3_Fruits{}-lcing.png", order.cream)));
  EXPECT_EQ(player.countInView(fmt::format("Ph3_p4_Decoration_Pill_{}_", order.shaker)), 6);
  EXPECT_TRUE(player.sees(fmt::format("Ph2_p3_Straw-{}.png", order.straw)));
  EXPECT_GT(player.countInView(fmt::format("Ph2_p3_Fruits{}-On-Glass", order.garnish)), 0);
  expectWheelThenNextMarker(player, kLevel);
}

// With the default order above, each of the five of everything is used.
INSTANTIATE_TEST_SUITE_P(, SmoothieMenu,
                         testing::Values(Serving{{{4, 5, 1}, {2, 0, 1}, 2, 3, 4, 5, 1}, 30},
                                         Serving{{{3, 4, 2}, {1, 2, 0}, 3, 4, 5, 2, 4}, 120},
                                         Serving{{{5, 3, 4}, {2, 1, 0}, 4, 5, 2, 3, 5}, 30},
                                         Serving{{{2, 1, 5}, {0, 2, 1}, 5, 2, 3, 4, 3}, 30}));

TEST_F(Smoothie, AQuickChildKeepsTheArrowSheNeedsAndMissesGoHome) {
  player.tap("Text-Popup.png");
  player.wait(0.25);
  player.press("SV_Fruit_Panel_2.png");
  player.slideTo({600, 270});
  player.wait(1);
  // While the fruit is held, the arrow shows where it should go. Once it has been dropped in the
  // wrong place and is back on the panel, the arrow points at the panel again.
  EXPECT_TRUE(seesArrowAt(player, {512, 350}));
  // The home button is not in yet this soon after the popup; the check after the knife finds it
  // there.
  EXPECT_FALSE(player.sees(kHomeButton));
  player.lift();
  player.wait(0.4);
  EXPECT_THAT(player.where("SV_Fruit_Panel_2.png"), IsAt({336, 202}));
  EXPECT_TRUE(seesArrowAt(player, {164, 325}));

  dropFruit(player, 2);
  // Takes the knife 80 to the left of its place and lets it go far from the fruit. It must return
  // to its place without counting as a cut, so no cutting sound may be heard.
  player.carry(player.where(kKnife) - Vec2{80, 0}, {0, 600});
  player.wait(0.4);
  EXPECT_THAT(player.where(kKnife), IsAt({237, 396}));
  EXPECT_TRUE(seesArrowAt(player, {143, 419}));
  EXPECT_TRUE(player.sees(kHomeButton));
  EXPECT_EQ(player.timesHeard("Ph2_cutting.mp3"), 0);
}

TEST_F(Smoothie, HomeInTheMiddleOfACutLeavesCleanly) {
  dismissPopup(player);
  dropFruit(player, 5);
  strike(player, "SV_Fruit_5.png");
  // The cut is still under way at this moment, so leaving has to end it halfway.
  player.wait(0.72);
  expectHomeLeavesQuietly(player);
  // Gives whatever the cut had still planned time to come due after the level has been left.
  player.wait(2);
}

TEST_F(Smoothie, TheMotorCannotBeStoppedEarlyAndHomeSilencesIt) {
  cutFruits(player);
  loadJuicer(player, 1);
  player.tap(kSwitch);
  player.wait(2.8);
  // This tap comes 2.8 s after the one that started the motor and must change nothing. A loop does
  // not end by itself, so leaving has to stop it.
  player.tap(kSwitch);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Ph2_Mixer run.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(Smoothie, OneJugPoursAtATimeAndNoArrowPointsAtAPouredJug) {
  cutFruits(player);
  juiceFruits(player);
  player.carry("Ph2_p3_Glass-1-without_shadow.png", {512, 420});
  player.waitForPicture(kBobbingArrow);
  EXPECT_TRUE(seesArrowAt(player, {116, 553})) << "not at the panel, which has left";

  pourJuice(player, 3);
  // The third jug is still pouring, so this one is refused. That is why the pouring sound is
  // counted once below, although two jugs were brought to the glass.
  pourJuice(player, 1);
  player.wait(5);
  snapshot(player, "smoothie-3-c-jug3-first");
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "the third jug points at nothing";
  EXPECT_EQ(player.timesHeard("ph1_p1_water pour in bowl.mp3"), 1);
  pourJuice(player, 2);
  player.wait(4.5);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "not at the third, which is gone";

  // With the 4.5 s above this makes 5.1 s, the time the next test also allows for a pour to end.
  // Only then is the first jug accepted, and its pouring loop is running when the level is left.
  player.wait(0.6);
  pourJuice(player, 1);
  player.wait(1);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("ph1_p1_water pour in bowl.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(Smoothie, AnEmptyJugLetGoShortOfTheSpoutGoesHomeWithNoArrow) {
  cutFruits(player);
  fillJar(player, 0);
  player.wait(0.2);
  ASSERT_TRUE(seesArrowAt(player, {683, 635}));
  // A tap lifts the jug and lets it go without moving it, so it never reaches the spout.
  player.tap(kJugs[0]);
  player.wait(0.2);
  snapshot(player, "smoothie-2-e-jug-missed");
  EXPECT_FALSE(player.sees(kBobbingArrow));
  EXPECT_TRUE(player.sees("Ph2_p2_Empty-Jug-Shadow.png"));
  player.carry(kJugs[1], kUnderSpout);
  player.wait(0.2);
  EXPECT_TRUE(seesArrowAt(player, {469, 363})) << "the other jug still goes under the spout";
}

TEST_F(Smoothie, AJugOrAConeTakenEarlyKeepsTheArrowAtTheGlass) {
  cutFruits(player);
  juiceFruits(player);
  // Holds a tool for two seconds, long enough for a wrongly placed arrow to show, then lets it go
  // where it was so that the recipe can go on as if it had not been touched.
  const auto expectArrowWhileHolding = [this](std::string_view tool, Vec2 arrow) {
    player.press(tool);
    player.wait(2);
    EXPECT_TRUE(seesArrowAt(player, arrow)) << tool;
    player.lift();
  };
  player.carry("Ph2_p3_Glass-1-without_shadow.png", {512, 420});
  player.wait(1);
  expectArrowWhileHolding("Ph2_p3_Fruits1_Step-1.png", {510, 658});
  // In their order, each jug points on to the next.
  constexpr Vec2 kNextJug[] = {{282, 641}, {772, 562}};
  for (const int fruit : {1, 2, 3}) {
    pourJuice(player, fruit);
    // Lets the pour end, as the next jug is refused before that.
    player.wait(5.1);
    // There is no jug to point to after the third, so kNextJug has two places: entry 0 is checked
    // after jug 1 and entry 1 after jug 2.
    if (fruit < 3) {
      EXPECT_TRUE(seesArrowAt(player, kNextJug[fruit - 1])) << "after jug " << fruit;
    }
  }
  player.waitForPicture("Ph2_p3_Fruits1-Cone.png");
  expectArrowWhileHolding("Ph2_p3_Fruits1-Cone.png", {506, 654});
}

// One way to be ahead of the arrow that is due two seconds after the glass is set down: a jug is
// either held or already poured, and the arrow may or may not still point at the first jug.
struct EarlyJug {
  int fruit;
  bool poured;
  bool arrowAtFirstJug;
};

// LevelTest already brings the test fixture, so only the parameter interface is added.
// TestWithParam would bring a second testing::Test base.
class SmoothieEarlyJug : public LevelTest<kLevel>, public testing::WithParamInterface<EarlyJug> {};

TEST_P(SmoothieEarlyJug, TheFirstJugIsPointedAtWhileItIsFullAndFree) {
  const EarlyJug& early = GetParam();
  cutFruits(player);
  juiceFruits(player);
  player.carry("Ph2_p3_Glass-1-without_shadow.png", {512, 420});
  const double set = lastHeard("Ph2_put sound.mp3");
  // Waits until a fixed moment rather than for a fixed time, so it is one second after the glass
  // was set down however long the helpers take.
  player.wait(set + 1 - player.now());
  if (early.poured) {
    pourJuice(player, early.fruit);
    const double pouredAt = lastHeard("Ph2_put sound.mp3");
    // If the jug had not been put to the glass, lastHeard would still give the sound of the glass
    // and pouredAt would equal set. If it came after set + 2, the arrow would already be there and
    // the case would prove nothing.
    ASSERT_TRUE(pouredAt > set && pouredAt < set + 2) << "the pour begins before the arrow is due";
  } else {
    player.press(fmt::format("Ph2_p3_Fruits{}_Step-1.png", early.fruit));
  }
  // Just past the two seconds at which the arrow is due.
  player.wait(set + 2.1 - player.now());
  EXPECT_EQ(seesArrowAt(player, {116, 553}), early.arrowAtFirstJug)
      << "jug " << early.fruit << (early.poured ? " poured" : " in her hand");
}

// Holding the first jug itself keeps the arrow at the glass (above).
INSTANTIATE_TEST_SUITE_P(, SmoothieEarlyJug,
                         testing::Values(EarlyJug{2, false, true}, EarlyJug{2, true, true},
                                         EarlyJug{1, true, false}));

TEST_F(Smoothie, TheShakersArrowWaitsForTheFirstGarnishAndOnlyAFifthSprinklePulses) {
  constexpr std::string_view kShaker = "Ph3_p4_Decoration_On-panel_1.png";
  // The pulse shows as actions running on the button, so it is noticed at any point of its swing.
  // The button has to be in view, since the result of find is used unchecked.
  const auto nextPulses = [this] { return player.find(kNextPage)->actions > 0; };
  playToCones();
  addCream(player, 1);
  ASSERT_TRUE(seesArrowAt(player, {166, 352}));
  turnPage(player, kPreviousPage);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "a press on the dimmed button takes it away";
  EXPECT_EQ(player.countInView("Ph3_p4_Decoration_On-panel_"), 5) << "and turns no page";
  player.tap(kShaker);
  player.wait(0.2);
  EXPECT_TRUE(seesArrowAt(player, {166, 352})) << "nothing is on the glass yet";

  turnPage(player, kNextPage);
  player.press("Ph2_p3_Straw-2-on-panel.png");
  snapshot(player, "smoothie-3-h-straw-pressed");
  EXPECT_FALSE(player.sees("Ph2_p3_Straw-2.png")) << "before the finger has moved";
  player.slideTo({347, 250});
  EXPECT_TRUE(player.sees("Ph2_p3_Straw-2.png"));
  snapshot(player, "smoothie-3-h-straw-moved");
  player.lift();
  addStraw(player, 2);
  // The first of these ends the pulse that the straw began.
  for (const std::string_view button : {kNextPage, kPreviousPage, kPreviousPage}) {
    // Goes from the straws on to the fruits, back to the straws and back to the shakers.
    turnPage(player, button);
  }

  player.tap(kShaker);
  player.wait(0.2);
  snapshot(player, "smoothie-3-g-shaker-after-straw");
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "the straw is in";
  // Carrying the shaker over the glass once gives a single sprinkle, which counts towards the five
  // below.
  player.carry(kShaker, {380, 500});
  ASSERT_EQ(player.countInView("Ph3_p4_Decoration_Pill_"), 1);
  EXPECT_FALSE(nextPulses()) << "not for one sprinkle, nor for letting go";

  // Lets the shaker get back to the panel, where the next press looks for it.
  player.wait(0.6);
  player.press(kShaker);
  player.slideTo({380, 600});
  // Shakes in small steps, so that the pulse is looked for after each of them and not only at the
  // end. The limit on moves ends the test if no more sprinkles fall.
  for (int moves = 0; player.countInView("Ph3_p4_Decoration_Pill_1_") < 5; ++moves) {
    ASSERT_FALSE(nextPulses()) << "before the fifth";
    ASSERT_LT(moves, 100) << "the shaker gives no more";
    player.rub({380, 600}, 0.1);
  }
  EXPECT_TRUE(nextPulses()) << "at the fifth";
  snapshot(player, "smoothie-3-g-fifth-sprinkle");
  player.lift();
}

TEST_F(Smoothie, NeitherConesNorShakersStrayOntoAnotherPage) {
  playToCones();
  squeezeCream(player, 1);
  player.press("Ph2_p3_Fruits3-Cone.png");
  // Keeps a cone in the hand while the cones make way for the shakers, then lets it go just before
  // the page is turned.
  player.wait(2.3);
  player.lift();
  // The buttons are there before the shakers.
  turnPage(player, kNextPage);
  EXPECT_FALSE(player.sees("Ph2_p3_Fruits3-Cone.png"));
  EXPECT_EQ(player.countInView("Ph3_p4_Decoration_On-panel_"), 0);
  EXPECT_EQ(player.countInView("Ph2_p3_Straw-"), 5);
}

TEST_F(Smoothie, SprinklesMayComeLastAndNothingInTheFinaleCancelsTheWheel) {
  playToCones();
  addCream(player, 1);
  turnPage(player, kNextPage);
  addStraw(player, 1);
  turnPage(player, kNextPage);
  addFruit(player, 1);
  turnPage(player, kPreviousPage);
  turnPage(player, kPreviousPage);
  // Cream, straw and fruit are on, but without sprinkles the smoothie is not finished and the
  // finale must not have begun.
  EXPECT_EQ(player.timesHeard(kStars), 0);

  // These sprinkles are the last thing missing, so the finale starts while the shaker is still in
  // use and has to take it out of the hand.
  player.carry("Ph3_p4_Decoration_On-panel_2.png", {380, 500});
  EXPECT_TRUE(player.sees(kHomeButton));
  EXPECT_FALSE(player.sees("Ph3_p4_Decoration_On-hand_2.png"));
  // Shakers, page button and straws are pressed during the finale, and the wheel must still come
  // as usual.
  player.tap("Ph3_p4_Decoration_On-panel_4.png");
  player.tap(kNextPage);
  player.tap("Ph2_p3_Straw-3-on-panel.png");
  expectWheelThenNextMarker(player, kLevel);
}

}  // namespace
}  // namespace tortelane::smoothie
