/*
 * Tests the roll cake level as whole runs and through gestures that come too early, too late or in
 * the wrong place. Each test cooks up to the part it is about with the shared recipe and then
 * departs from it. Timing is measured between sounds, and results are read from the pictures in
 * view, the arrows and the Home button. Several tests act before an arrow is due, so an added wait
 * would change what they prove.
 */
#include "levels/roll_cake/recipe.h"
#include "support/level_test.h"

namespace tortelane::roll_cake {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 5;
constexpr std::string_view kMilk = "ph5_p2_paneltool1.png";
constexpr std::string_view kSugar = "ph5_p2_paneltool2.png";
constexpr std::string_view kSwitchClick = "Ph2_mixer on off.mp3";
constexpr std::string_view kSparkle = "ph1_p1_decoration sparkle.mp3";
constexpr std::string_view kReady = "ph5_LOOK THE YUMMY ROLL CAKE IS READY .mp3";

class RollCake : public LevelTest<kLevel> {
 protected:
  void playToDough() {
    fruit_chooser::chooseAndQuarter(player, 1);
    makeJam(player);
  }
};

TEST_F(RollCake, IsCookedFromTheMapToTheWheelOnTime) {
  cook(player);
  look(player, 1, "6-a-stars");
  player.waitForPicture("SpinButton.png");
  look(player, 1, "6-b-wheel");
  expectWheelThenNextMarker(player, kLevel);

  // The sound follows the event by 0.2 s, so this is the moment at which the sugar arrives. The
  // cut below is corrected by 0.4 s in the same way.
  const double sugared = heard("ph1_new_Sugar falling.mp3") - 0.2;
  // The number counts occurrences from 1: the first click starts the juicer and the second stops
  // it.
  const double blended = heard(kSwitchClick, 1);
  const double poured = heard(kSwitchClick, 2);
  const double flat = heard("ph5_rolling pin down.mp3", 2);
  const double rolled = heard("ph5_dough fold.mp3");
  const double ovenOn = heard("ph4_oven on-off.mp3", 1);
  const double ovenOff = heard("ph4_oven on-off.mp3", 2);
  const double cut = heard("ph5_cutting.mp3", 2) - 0.4;
  // Each sound is due at a time derived from an earlier event. Longer gaps are left as sums of
  // their stages, so poured + 6 + 5 + 1 means 12 s after the switch went off.
  const std::pair<std::string_view, double> timetable[] = {
      {"ph5_TIME TO MAKE ROLL CAKES.mp3", began + 1},
      {"ph5_SWITCH IN THE MIXER .mp3", sugared + 1.6},
      {"ph5_SWITCH OFF THE MIXER .mp3", blended + 2.8},
      {"ph5_POUR THE JUICE IN THE GLASS.mp3", blended + 5.47},
      {"Ph2_Mixture pour glass.mp3", poured + 1.5},
      {"ph5_TIME TO MAKE THE ROLL .mp3", poured + 6 + 5 + 1},
      {"ph5_DO IT PROPERLY .mp3", heard("ph5_rolling pin up.mp3")},
      {"ph5_APPLY THE MIXTURE ON THE ROLL .mp3", flat + 1},
      {"ph5_ROLL IT UP VERY NICELY .mp3", rolled},
      {"ph5_TIME TO BAKE THE ROLL .mp3", rolled + 1.3 + 5 + 1},
      {"ph4_OPEN THE DOOR .mp3", rolled + 1.3 + 5 + 1 + 2.02},
      {"ph5_PUT THE BAKING TRAY IN THE OVEN .mp3", heard("ph4_oven open.mp3") + 2.6},
      {"ph4_SWITCH OFF THE OVEN .mp3", ovenOn + 7.7 + 1.17},
      {"ph5_FANTASTIC WORK .mp3", ovenOff + 3},
      {"ph5_CUT THE ROLL IN TO PIECES .mp3", ovenOff + 9.3 + 1},
      {"ph5_ADD THE SYRUP YOU LOVE .mp3", cut + 1.2},
      {kReady, heard(kSparkle, 10)},
      {"ViewCmplt_StarParticle.mp3", heard(kReady) + 1},
      {"Tool Entry.mp3", heard(kReady) + 4},
  };
  for (const auto& [voice, time] : timetable) EXPECT_NEAR(heard(voice), time, kMoment) << voice;
  // data() makes the last entry a plain character pointer like the literals before it, because the
  // list's type can be deduced only when all entries agree. It works since kReady views a whole
  // literal with its terminator.
  for (const std::string_view once :
       {"ph5_ADD SOME MILK TO IT .mp3", "ph5_ADD SOME SUGAR TO IT .mp3", "ph5_DO IT PROPERLY .mp3",
        "ph5_SPREAD IT EVENLY .mp3", "ph5_TIME TO GARNISH IT .mp3", kReady.data()}) {
    EXPECT_EQ(player.timesHeard(once), 1) << once;
  }
}

// With the order above, these use every fruit, syrup and shaker.
TEST(RollCakeOrders, EachIsServedAsOrderedAtEveryFrameRate) {
  // The braces fill Order from top to bottom: {1, Right, 1, 2} is fruit 1, the right side cut
  // first, syrup 1 and shaker 2. The last number is the frame rate.
  const std::pair<Order, int> orders[] = {{{1, Right, 1, 2}, 30},
                                          {{2, Left, 3, 3}, 120},
                                          {{3, Right, 4, 4}, 60},
                                          {{5, Left, 5, 5}, 30}};
  for (const auto& [order, fps] : orders) {
    SCOPED_TRACE(order.fruit);
    Player player({.fps = fps});
    openLevel(player, kLevel);
    cook(player, order);

    EXPECT_TRUE(player.sees(fmt::format("ph5_p5_LeftSide_Cut_Part_{}.png", order.fruit)));
    EXPECT_TRUE(player.sees(fmt::format("ph5_p5_RightSide_Cut_Part_{}.png", order.fruit)));
    // Names are matched by their beginning here, so this rules out the whole roll and every
    // half-cut stage at once.
    EXPECT_EQ(player.countInView("ph5_p5_After-Cutting") + player.countInView("ph5_p5_Full"), 0);
    for (int piece = 1; piece <= 3; ++piece) {
      EXPECT_TRUE(
          player.sees(fmt::format("Ph5_p5_Fruits_OnPlate_Cream_{}_{}.png", piece, order.syrup)));
    }
    EXPECT_EQ(player.countInView(fmt::format("Ph3_p4_Decoration_Pill_{}_", order.shaker)), 20);
    expectWheelThenNextMarker(player, kLevel);
  }
}

TEST_F(RollCake, AnIngredientCaughtOnItsWayInAndLetGoStandsBesideTheJuicer) {
  fruit_chooser::chooseAndQuarter(player, 1);
  for (const std::string_view ingredient : {kMilk, kSugar}) {
    // Catches the ingredient in motion: it is still running its one action and has just come into
    // the window by its right edge.
    player.waitUntil(ingredient, [&] {
      const auto seen = player.find(ingredient);
      return seen && seen->actions == 1 && seen->box.right() > 10 && seen->box.y < 200;
    });
    // A negative x lies left of the scene but still within the window, where the ingredient is
    // coming in.
    player.press({-120, 280});
    EXPECT_TRUE(player.sees("Ph2_p2_Cap-Open.png"));
    EXPECT_FALSE(player.sees(kHomeButton));
    player.lift();
    player.wait(0.5);
    // Let go in mid-entry, it must end where an undisturbed one stands, not where it was caught.
    // The cap, the arrow and Home must recover with it.
    EXPECT_NEAR(player.where(ingredient).x, 155, 0.5);
    EXPECT_TRUE(player.sees("Ph2_p2_Cap-Closed.png"));
    EXPECT_TRUE(seesArrowAt(player, {117, 483}));
    EXPECT_TRUE(player.sees(kHomeButton));
    // Pours this ingredient, because the next one does not come in before that.
    player.carry(kIngredient, {280, 500});
  }
  EXPECT_EQ(player.timesHeard("ph5_ADD SOME MILK TO IT .mp3"), 1);
  player.waitForSound("ph5_SWITCH IN THE MIXER .mp3");
}

TEST_F(RollCake, TheMilkAndTheSugarPourOnlyOnceCarriedToTheJar) {
  struct Ingredient {
    std::string_view picture;
    std::string_view pours;
  };
  constexpr Ingredient kIngredients[] = {{kMilk, "ph6_milk pour in jar.mp3"},
                                         {kSugar, "ph1_new_Sugar falling.mp3"}};
  fruit_chooser::chooseAndQuarter(player, 1);
  for (const auto& [picture, pours] : kIngredients) {
    player.waitForPicture(kBobbingArrow);
    // The box is in window coordinates, while the finger is given scene coordinates, so both
    // corners are converted.
    const Rect window = player.find(picture)->box;
    const Vec2 low = player.toScene({window.x, window.y});
    const Vec2 high = player.toScene({window.right(), window.top()});
    // Anywhere on its left side and its foot, a finger that strays a little towards the jar. Its
    // upper right, which reaches up to the arrow, is already where it pours from her hand.
    const Vec2 grips[] = {{low.x + 2, high.y - 2},
                          {low.x + 2, (low.y + high.y) / 2},
                          {low.x + 2, low.y + 2},
                          {(low.x + high.x) / 2, low.y + 2},
                          {high.x - 2, low.y + 2}};
    for (const Vec2 grip : grips) {
      player.press(grip);
      // A stray of 8 up and to the right, towards the jar. If that were enough to pour, the count
      // below would no longer be 0.
      player.slideTo(grip + Vec2{8, 8});
      player.lift();
      // Gives the ingredient time to stand in its place again, on which the next grip relies, as
      // all grips were worked out from one box.
      player.wait(0.5);
      EXPECT_EQ(player.timesHeard(pours), 0) << picture << " at " << grip.x << ", " << grip.y;
    }
    player.carry(kIngredient, {280, 500});
    player.wait(0.5);
    EXPECT_EQ(player.timesHeard(pours), 1) << picture;
  }
}

TEST_F(RollCake, TheArrowsBesideTheJuicerEndOnTheMilkAndTheSugar) {
  constexpr float kNear = 30;
  fruit_chooser::chooseAndQuarter(player, 1);
  player.waitForPicture(kBobbingArrow);
  // Measures the arrow's tip and not its centre, so the arrow has to point at the picture and not
  // merely be near it.
  EXPECT_LE(arrowTipGap(player, kMilk), kNear);
  player.carry(kIngredient, {280, 500});
  player.waitForPicture(kBobbingArrow);
  EXPECT_LE(arrowTipGap(player, kSugar), kNear);
  // Let go, the sachet is pointed at from where the carton was.
  player.carry(kIngredient, {-100, 280});
  player.wait(0.1);
  ASSERT_TRUE(seesArrowAt(player, {117, 483}));
  EXPECT_LE(arrowTipGap(player, kSugar), kNear);
}

TEST_F(RollCake, TheSwitchWaitsForItsTurnAndHomeSilencesTheMotor) {
  fruit_chooser::chooseAndQuarter(player, 1);
  // Nothing is in the jar yet, so the switch must stay silent.
  player.tap(kSwitch);
  EXPECT_EQ(player.timesHeard(kSwitchClick), 0);
  startJuicer(player);
  player.wait(2.8);
  // This tap comes 2.8 s after the motor started and still leaves its loop playing. Going Home
  // from here has to stop a loop that nothing else has ended.
  player.tap(kSwitch);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Ph2_Mixer run.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(RollCake,
       RubbingBeforeTheBowlIsTappedLeavesTheArrowOnTheBowlAndALiftOnTheSheetShowsItAgain) {
  playToDough();
  flatten(player);
  player.wait(1.5);
  // The sheet is rubbed while the bowl is still waiting for its tap, so no jam may appear and the
  // arrow must not leave the bowl.
  player.scribble(kSheet, kSheet, 1);
  player.wait(1);
  EXPECT_FALSE(player.sees("ph5_p3_Jam_Color_1.png"));
  EXPECT_TRUE(seesArrowAt(player, {923, 501}));
  EXPECT_FALSE(player.sees(kSwipeArrow));

  player.tap(kJamBowl);
  // The same rub now spreads jam. It is too short to finish the sheet, so the lift brings back the
  // arrow that shows how to rub.
  player.scribble(kSheet, kSheet, 1);
  player.wait(1);
  EXPECT_TRUE(player.sees("ph5_p3_Jam_Color_1.png"));
  EXPECT_TRUE(player.sees(kSwipeArrow));
  EXPECT_TRUE(player.sees(kHomeButton));

  // Only a lift on the sheet shows the rubbing again.
  player.carry(kSheet, {100, 100});
  player.wait(1);
  EXPECT_FALSE(player.sees(kSwipeArrow)) << "after a rub that ends beside the sheet";
  player.carry(kSheet, kSheet + Vec2{40, 0});
  player.wait(1);
  EXPECT_TRUE(player.sees(kSwipeArrow)) << "after a rub that ends on the sheet";
}

TEST_F(RollCake, OnlyTheRightSwipesFlattenTheDoughAndRollItUp) {
  playToDough();
  player.waitForPicture(kSwipeArrow);
  // A rise of 18 is too short for the rolling pin, and the stroke after it goes sideways. Neither
  // may move the pin, and the dough must still be ready for the proper strokes.
  swipe(player, {512, 200}, 18);
  player.carry(Vec2{400, 200}, {600, 200});
  EXPECT_EQ(player.timesHeard("ph5_rolling pin up.mp3"), 0);

  flatten(player);
  spreadJam(player, 1);
  // The count is a running total, so the swipe that works comes last: up by 8 is too little, down
  // by 60 is the wrong way, and up by 30 rolls the sheet.
  for (const auto& [rise, rolls] : {std::pair{8.f, 0}, {-60.f, 0}, {30.f, 1}}) {
    swipe(player, {512, 241}, rise);
    EXPECT_EQ(player.timesHeard("ph5_dough fold.mp3"), rolls) << rise;
  }
}

TEST_F(RollCake, AMarkIsCutOnlyOnce) {
  cookUntilCutting(player, 1);
  cutAt(player, Right);
  // The second cut at the same mark must change nothing and must still give the knife, its arrow
  // and Home back, or the left side could not be cut.
  cutAt(player, Right);
  EXPECT_EQ(player.timesHeard("ph5_cutting.mp3"), 1);
  EXPECT_TRUE(player.sees("ph5_p5_After-Cutting-Right-Side-Cut.png"));
  EXPECT_TRUE(player.sees(kKnife));
  EXPECT_TRUE(seesArrowAt(player, {114, 323}));
  EXPECT_TRUE(player.sees(kHomeButton));
}

TEST_F(RollCake, TheArrowOfAPageThatWasTurnedAtOnceNeverComes) {
  cookUntilCutting(player, 1);
  cutAt(player, Left);
  cutAt(player, Right);
  // Turned before the first page's arrow is due. That arrow must be dropped, and 0.6 s later the
  // one in view has to belong to the shakers' page.
  turnPage(player, kNextPage);
  EXPECT_FALSE(player.sees(kBobbingArrow));
  player.wait(0.6);
  EXPECT_TRUE(seesArrowAt(player, {167, 370}));
}

TEST_F(RollCake, TheSyrupArrowWaitsForABottleTakenEarlyToGoBack) {
  constexpr std::string_view kRing = "Common_Indication_Round.png";
  cookUntilCutting(player, 1);
  cutAt(player, Left);
  cutAt(player, Right);
  // Makes sure that the bottle is really taken before the arrow comes; otherwise the test would
  // prove nothing about a late arrow.
  ASSERT_FALSE(player.sees(kBobbingArrow)) << "the panel's arrow is still to come";
  player.press(syrupOnPanel(1));
  // Long enough for the pending arrow to fall due while the bottle is in hand, when the three
  // rings are what guides her.
  player.wait(1);
  EXPECT_FALSE(player.sees(kBobbingArrow));
  EXPECT_EQ(player.countInView(kRing), 3);
  player.lift();
  player.wait(0.5);
  EXPECT_TRUE(seesArrowAt(player, {144, 318}));
}

TEST_F(RollCake, AFingerOnARingPoursSyrupOnThatPiece) {
  cookUntilGarnish(player, {});
  // A syrup for each piece, so that no pour can count for another.
  for (int piece = 1; piece <= 3; ++piece) {
    const Vec2 ring{kPieceXs[piece - 1], kRingY};
    player.press(syrupOnPanel(piece));
    // Goes there in one move, because a slide to the third piece would pass over the rings of the
    // first two.
    player.move(player.toWindow(ring));
    // Rubs 15 beside the ring's centre, so a finger that is not quite exact has to pour as well.
    player.rub(ring + Vec2{15, 0}, 1.5, 10);
    player.lift();
    player.wait(1);
    // The piece and its syrup share a number, so one argument fills both places in the name.
    EXPECT_TRUE(player.sees(fmt::format("Ph5_p5_Fruits_OnPlate_Cream_{0}_{0}.png", piece)))
        << piece;
  }
}

TEST_F(RollCake, AFullCoatStaysFullUntilAnotherSyrupCoversIt) {
  cookUntilGarnish(player, {});
  // Syrup 1 comes twice on purpose: pouring it on its own full coat must not start that coat again
  // from transparent. Syrup 4 then has to cover it completely.
  for (const int syrup : {1, 1, 4}) {
    pourSyrup(player, syrup);
    const auto coat = player.find(fmt::format("Ph5_p5_Fruits_OnPlate_Cream_2_{}.png", syrup));
    ASSERT_TRUE(coat);
    EXPECT_EQ(coat->opacity, 255);
  }
}

TEST_F(RollCake, SprinklesMayComeFirstAndNothingDuringTheFinaleCancelsTheWheel) {
  cookUntilGarnish(player, {});
  turnPage(player, kNextPage);
  shakeSprinkles(player, 3);
  EXPECT_EQ(player.find(kPreviousPage)->actions, 1) << "it pulses, to lead her to the syrup";
  // The sprinkles alone do not finish the cake; it is ready once the syrup is on too.
  EXPECT_EQ(player.timesHeard(kReady), 0);

  turnPage(player, kPreviousPage);
  pourSyrup(player, 4);
  ASSERT_EQ(player.timesHeard(kReady), 1);
  EXPECT_TRUE(player.sees(kHomeButton));
  // The cake is finished, so neither the page button nor a bottle may respond. All five bottles
  // still in view show that the page was not turned, and the wheel must come regardless.
  player.tap(kNextPage);
  player.tap("Ph3_p4_Syrup_On-panel_4.png");
  player.wait(0.4);
  EXPECT_EQ(player.countInView("Ph3_p4_Syrup_On-panel_"), 5);
  expectWheelThenNextMarker(player, kLevel);
}

TEST_F(RollCake, TheDropsStillFallingWhenTheRecipeEndsSoakIntoTheLastPiece) {
  cookUntilGarnish(player, {});
  turnPage(player, kNextPage);
  // With the sprinkles done first, the syrup on the last piece is what ends the recipe, while the
  // bottle is still in hand.
  shakeSprinkles(player, 3);
  turnPage(player, kPreviousPage);
  player.press(syrupOnPanel(2));
  for (const float x : {kPieceXs[0], kPieceXs[1]}) {
    player.slideTo({x, kRingY});
    player.rub({x, kRingY}, 1.5, 10);
  }
  const Vec2 last{kPieceXs[2], kRingY};
  // Keeps the finger moving by one unit to and fro until the ready voice is heard. The limit of
  // 300 rounds ends the loop if it never comes, and the assertion below then reports it.
  for (int frame = 0; frame < 300 && player.timesHeard(kReady) == 0; ++frame) {
    player.slideTo(last + Vec2{static_cast<float>(frame % 2), 0});
  }
  ASSERT_EQ(player.timesHeard(kReady), 1);
  // The last coat may still be incomplete when the voice starts. This gives the falling drops time
  // to land before it is compared with the others.
  player.wait(1.5);
  for (int piece = 1; piece <= 3; ++piece) {
    const auto coat = player.find(fmt::format("Ph5_p5_Fruits_OnPlate_Cream_{}_2.png", piece));
    ASSERT_TRUE(coat) << piece;
    EXPECT_EQ(coat->opacity, 255) << piece << ": under the wheel, no piece is paler than the rest";
  }
}

}  // namespace
}  // namespace tortelane::roll_cake
