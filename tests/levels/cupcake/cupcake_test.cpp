/*
 * Plays the cupcake level by touch and checks its timing, its refusals and its way out. Tests
 * share the steps in recipe.h: a test plays the level properly up to the part it is about, then
 * does something early, late or off target. Expected times are measured from sounds already heard,
 * and positions are in scene coordinates. Several tests end by going home in the middle of a step,
 * which must leave nothing behind to make a noise.
 */
#include "engine/scene/sprite.h"
#include "levels/cupcake/recipe.h"
#include "support/level_test.h"

namespace tortelane::cupcake {
namespace {

constexpr int kLevel = 4;
constexpr std::string_view kPush = "ph4_Mixture push in cup stand.mp3";
constexpr std::string_view kOvenTray = "ph4_p3_Oven-tray.png";
constexpr std::string_view kReady = "ph4_THE AWESOME CUP CAKES ARE READY .mp3";

class Cupcake : public LevelTest<kLevel> {
 protected:
  void playToOven() {
    mixBatter(player);
    makeCups(player);
  }
  // Ends at the press that switches the oven off, so the cakes are not yet ready for icing;
  // callers wait for that themselves.
  void playToIcing() {
    playToOven();
    bake(player);
  }
};

TEST_F(Cupcake, IsCookedFromTheMapToTheWheelOnTime) {
  cook(player);
  expectWheelThenNextMarker(player, kLevel);

  const double switchedOn = heard("ph4_oven on-off.mp3");
  const double switchedOff = heard("ph4_oven on-off.mp3", 2);
  // Built after the whole level has been played, because each due time is read from a sound that
  // came before. The number given to heard picks the occurrence: the first two put sounds are the
  // cups and the third is the tray.
  const std::pair<std::string_view, double> timetable[] = {
      {"ph4_TIME TO MAKE YUMMY CUP CAKES.mp3", began + 1},
      {"ph4_TAKE YOUR FAVORUTE CUP CAKE MOULD .mp3",
       heard("ph1_p1_stir sound.mp3", 5) + 1.4 + 5 + 1},
      {"ph4_POUR THE BATTER IN CUP CAKE MOULD.mp3", heard("ph4_put sound.mp3", 2) + 0.7},
      {"ph4_TIME TO BAKE THEM .mp3", heard(kPush, 2) + 0.8 + 5 + 1},
      {"ph4_PLACE THE TRAY IN THE OVEN .mp3", heard("ph4_oven open.mp3") + 2.6},
      {"ph5_SWITCH ON THE OVEN .mp3", heard("ph4_put sound.mp3", 3) + 0.9},
      {"ph4_oven close.mp3", heard("ph4_put sound.mp3", 3) + 1},
      {"ph4_SWITCH OFF THE OVEN .mp3", switchedOn + 8.87},
      {"ph4_ADD YOUR FAVORITE ICING TO IT .mp3", switchedOff + 4 + 5 + 1},
      {"ViewCmplt_StarParticle.mp3", heard(kReady) + 1},
  };
  for (const auto& [voice, time] : timetable) {
    // Once only, so that the time compared below cannot belong to a repeat.
    ASSERT_EQ(player.timesHeard(voice), 1) << voice;
    EXPECT_NEAR(heard(voice), time, kMoment) << voice;
  }
  // One clip plays for all three lights, 3.6 seconds apart, so the counter picks the first, second
  // and third hearing.
  for (int light = 1; const double after : {0.5, 4.1, 7.7}) {
    EXPECT_NEAR(heard("ph4_yellow, green & red light on.mp3", light++), switchedOn + after,
                kMoment);
  }
}

TEST_F(Cupcake, FlourThatMissesGoesHomeAndHomeLeavesTheBatterQuietly) {
  // This lets go away from the bowl, so the packet must return to its place and the arrow must
  // point at it again.
  player.carry("ph1_p1_Flour-Packet-On-Table.png", {900, 150});
  player.wait(0.4);
  EXPECT_THAT(player.where("ph1_p1_Flour-Packet-On-Table.png"), IsAt({853, 353}));
  EXPECT_TRUE(seesArrowAt(player, {865, 544}));

  player.carry("ph1_p1_Flour-Packet-On-Table.png", {490, 500});
  expectHomeLeavesQuietly(player);
}

TEST_F(Cupcake, ACupOverATakenSlotGoesHomeAndTheSyringeFillsLeftThenRight) {
  mixBatter(player);
  awaitCups(player);
  placeCup(player, 5, Right);
  player.press("ph4_p2_Cup2.png");
  // The cup goes up towards the right slot, which the cup placed above already fills.
  player.slideTo({631, 250});
  player.slideTo(kUnderSlot[Right]);
  // The arrow must name the slot that is still free, here the left one.
  EXPECT_TRUE(seesArrowAt(player, {400, 473}));
  EXPECT_FALSE(seesArrowAt(player, {605, 473}));
  EXPECT_FALSE(player.sees(kHomeButton));
  player.lift();
  player.wait(0.4);
  EXPECT_FALSE(player.sees("ph4_p2_BackPart2.png"));
  EXPECT_TRUE(seesArrowAt(player, {165, 285}));
  EXPECT_TRUE(player.sees(kHomeButton));

  placeCup(player, 2, Left);
  player.wait(1);
  player.press("ph4_p2_Cup3.png");
  EXPECT_FALSE(player.sees("ph4_p2_BackPart3.png")) << "there is no third cup";
  player.lift();

  // The swipe starts off to the side, clear of the wide ring that takes taps.
  constexpr Vec2 kAside{150, 650};
  // Scene y grows upwards, so a positive fall ends lower: 650 - 75 = 575 is too short, 650 + 90 =
  // 740 goes the wrong way, and 650 - 90 = 560 pushes once. The counts add up over the loop.
  for (const auto& [fall, pushes] : {std::pair{75.f, 0}, {-90.f, 0}, {90.f, 1}}) {
    player.carry(kAside, {440, kAside.y - fall});
    EXPECT_EQ(player.timesHeard(kPush), pushes) << fall;
  }
  player.wait(0.4);
  // 386 is the x of the left slot, so the first push fills the left cup.
  EXPECT_NEAR(player.where("ph4_p3_Step_Cakeani-1.png").x, 386, 1);
  expectHomeLeavesQuietly(player);
}

TEST_F(Cupcake, TheFirstArrowDoesNotLeadBackToThePanelWhileACupIsInTheHand) {
  mixBatter(player);
  // Waits for the picture alone, not for awaitCups, so that the cup is taken before the first
  // arrow comes. The three seconds then let that arrow fall due.
  player.waitForPicture("ph4_p2_Cup1.png");
  player.press("ph4_p2_Cup1.png");
  player.wait(3);
  EXPECT_TRUE(seesArrowAt(player, {400, 473}));
}

TEST_F(Cupcake, TheOvenTakesItsStepsOnlyInOrder) {
  playToOven();
  openOven(player);
  player.wait(3);
  // The switch must do nothing while the tray is outside, as the count of zero below confirms.
  player.tap(kOvenButton);
  // Lifting by 35 is not enough and lowering by 80 is the wrong way, so the tray returns to its
  // place both times. The lift of 60 further down is accepted.
  player.carry(kOnOvenTray, kOnOvenTray + Vec2{0, 35});
  player.carry(kOnOvenTray, kOnOvenTray - Vec2{0, 80});
  player.wait(1);
  EXPECT_THAT(player.where(kOvenTray), IsAt({505, 220}));
  EXPECT_EQ(player.timesHeard("ph4_oven on-off.mp3"), 0);

  player.carry(kOnOvenTray, kOnOvenTray + Vec2{0, 60});
  pressOvenWhenAsked(player, "cupcake-3-c-loaded");
  // The red light comes 7.7 seconds after switching on, so this tap is just too early and must not
  // switch the oven off.
  player.wait(7.5);
  player.tap(kOvenButton);
  EXPECT_EQ(player.timesHeard("ph4_oven on-off.mp3"), 1) << "not before the red light";
  expectHomeLeavesQuietly(player);
}

TEST_F(Cupcake, ATrayCaughtOnItsWayUpIsNotAskedForAgain) {
  playToOven();
  openOven(player);
  player.wait(2.3);
  // Catches the tray while it is still rising, well below the place where it would come to rest.
  player.carry(Vec2{520, 100}, {520, 160});
  // The spoken request is due 2.6 seconds after the oven opens. The tray has to be in before that,
  // or the test would prove nothing.
  ASSERT_LT(heard("ph4_put sound.mp3", 3), heard("ph4_oven open.mp3") + 2.5);
  player.wait(5);
  EXPECT_THAT(player.where(kOvenTray), IsAt({475, 300}));
  EXPECT_EQ(player.timesHeard("ph4_PLACE THE TRAY IN THE OVEN .mp3"), 0);
  EXPECT_FALSE(player.sees("Arrow_Hint.png"));
}

TEST_F(Cupcake, AConeThatMissesGoesHomeAndOneTakenEarlyStaysInTheHand) {
  playToIcing();
  awaitIcing(player);
  player.carry(coneOnPanel(1), {60, 500});
  player.wait(0.4);
  EXPECT_TRUE(player.sees(coneOnPanel(1)));
  EXPECT_FALSE(player.sees("ph4_p4_IcingCone_1.png"));
  EXPECT_TRUE(seesArrowAt(player, {344, 305}));

  player.press(coneOnPanel(4));
  player.slideTo(kOverCake[Right]);
  player.lift();
  const double landed = player.waitForSound("ph4_Cream put.mp3");
  // Measured from the sound itself, so it does not matter how late the wait above returned.
  player.wait(landed + 1.74 - player.now());
  // Presses by place, not by picture, and the second that follows gives any late clean-up the time
  // to take the cone away again.
  player.press(Vec2{710, 220});
  player.wait(1);
  EXPECT_TRUE(player.sees("ph4_p4_IcingCone_4.png"));
  EXPECT_FALSE(player.sees(coneOnPanel(4)));

  player.slideTo(kOverCake[Right]);
  player.lift();
  player.wait(0.4);
  EXPECT_EQ(player.timesHeard("ph4_Cream put.mp3"), 2) << "one icing to a cupcake";
  EXPECT_FALSE(player.sees(kBobbingArrow));
  expectHomeLeavesQuietly(player);
}

TEST_F(Cupcake, AnIdlePagePressHidesTheArrowAndAQuickPickKeepsTheCakesArrows) {
  playToIcing();
  iceBoth(player);
  ASSERT_TRUE(seesArrowAt(player, {172, 392}));
  // This page has nothing before it, so the press turns no page, yet it still hides the arrow.
  player.tap(kPreviousPage);
  player.wait(2.2);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "every press hides it, and this one brings none";

  turnToFruit(player);
  player.press("Decoration_Fruit_OnPanel2.png");
  player.wait(1);
  EXPECT_TRUE(seesArrowAt(player, {386, 678}));
}

TEST_F(Cupcake, AFinishButtonWithASizeWouldServeTheCupcakesOnTheirTray) {
  playToIcing();
  iceBoth(player);
  // Play alone does not give this button a size that can be tapped, so the test finds it among the
  // layer's children and sets it. The cast is null for nodes that are not sprites.
  for (const auto& node : engine().scene()->children().front()->children()) {
    auto* button = dynamic_cast<Sprite*>(node.get());
    if (button && button->pictureName() == "done.png") button->setScale(1);
  }
  // The fruit page's arrows are still to come when the button is pressed.
  player.tap(kNextPage);
  player.tap("done.png");
  player.wait(1 + 4 + 1);
  snapshot(player, "cupcake-4-g-served");

  EXPECT_THAT(player.where("FCTray.png"), IsAt({512, 330}));
  // The cups keep the spacing of their slots: 624 - 379 = 631 - 386 = 245.
  EXPECT_THAT(player.where("ph4_p2_BackPart1.png"), IsAt({379, 367}));
  EXPECT_THAT(player.where("ph4_p2_BackPart4.png"), IsAt({624, 367}));
  EXPECT_TRUE(player.sees("ph4_p4_Icing2.png") && player.sees("ph4_p4_Icing5.png"));
  for (const std::string_view gone :
       {"Ph3_p4_Decoration_On-panel_", "Setting_", "Panel-Ipad", "done.png", "img_arrow_hint"}) {
    EXPECT_EQ(player.countInView(gone), 0) << gone;
  }
}

TEST_F(Cupcake, SprinklesRunOutAndOnlyTheSecondCupcakesFruitEndsTheLevel) {
  playToIcing();
  iceBoth(player);
  // Far longer than the sprinkles last, so the count stops at 100.
  shakeSprinkles(player, 2, Left, 55);
  EXPECT_EQ(player.countInView("Ph3_p4_Decoration_Pill_2_"), 100);
  EXPECT_EQ(player.find(kNextPage)->actions, 1) << "it pulses, to lead her to the fruit";

  turnToFruit(player);
  player.carry("Decoration_Fruit_OnPanel1.png", {60, 500});
  player.wait(0.5);
  EXPECT_TRUE(seesArrowAt(player, {185, 313}));
  // Two fruits on the same cupcake are both accepted, but the level waits until the other cupcake
  // has one.
  addFruit(player, 1, Right);
  addFruit(player, 2, Right);
  EXPECT_TRUE(player.sees("Decoration_Fruit_OnCupcake2.png"));
  EXPECT_EQ(player.timesHeard(kReady), 0);

  addFruit(player, 5, Left);
  EXPECT_EQ(player.timesHeard(kReady), 1);
  // From here the level is over: neither the page button nor a fruit may answer, and the wheel
  // must still come.
  player.tap(kPreviousPage);
  player.wait(1.2);
  EXPECT_EQ(player.countInView("Ph3_p4_Decoration_On-panel_"), 0) << "the page stays";
  player.press("Decoration_Fruit_OnPanel3.png");
  EXPECT_FALSE(player.sees("ShadowDecoration_Fruit_OnPanel3.png"));
  player.lift();
  expectWheelThenNextMarker(player, kLevel);
}

}  // namespace
}  // namespace tortelane::cupcake
