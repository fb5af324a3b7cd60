/*
 * Plays the fruit candy level with a simulated player, first along the recipe and then away from
 * it. The recipe's parts bring the level to a given moment, and an Order says which fruits,
 * sticks, flavour, syrup and sprinkles she takes, so the same choices can be looked up later in
 * the names of pictures. Since each part goes on from where the last one stopped, a test that
 * leaves the recipe has to know which part is running. Two tests make their own players instead of
 * using the fixture, because they run at several frame rates.
 */
#include "engine/scene/sprite.h"
#include "levels/fruit_candy/recipe.h"
#include "support/level_test.h"

namespace tortelane::fruit_candy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 3;
constexpr std::string_view kBoiling = "ph3_Boiling water.mp3";
constexpr std::string_view kDipVoice = "DIPP THE FRUITS IN IT .mp3";
constexpr std::string_view kStirringArrow = "Arrow_Hint.png";

// The fruit comes first and the syrup second, and as both are plain numbers a swap would compile.
// creamCoat(1, 2) is fruit 1 under syrup 2.
std::string creamCoat(int fruit, int syrup) {
  return fmt::format("Ph3_p3_Fruits_OnPlate_Cream_{}_{}.png", fruit, syrup);
}

class FruitCandy : public LevelTest<kLevel> {
 protected:
  const Order order;

  // Returns with both sticks in, when the stove part has still to come. lightStove() waits for its
  // voice.
  void playToStove() {
    chooseFruits(player, order);
    chooseSticks(player, order);
  }
};

TEST_F(FruitCandy, IsCookedFromTheMapToTheWheelOnTime) {
  cook(player);
  expectWheelThenNextMarker(player, kLevel);

  // The same put sound belongs to several steps, so the number says which one is meant: the 2nd
  // ends the sticks and the 6th the tray. One put sound too many or too few would shift the times
  // that hang on them.
  const double stuck = heard("ph3_put sound.mp3", 2);
  const double watered = heard("ph1_p1_water pour in bowl.mp3");
  // The sound comes a little after the act, so the delay is taken off to find the act. Sugar heard
  // at 50.2 s means an act at 50.0 s, and the stove voice is then due at 53.7 s.
  const double sugared = heard("ph1_new_Sugar falling.mp3") - 0.2;
  const double flavoured = heard("ph3_color Drop.mp3") - 0.8;
  const double lastOnTray = heard("ph3_put sound.mp3", 6);
  const std::pair<std::string_view, double> timetable[] = {
      {"LET'S MAKE A FRUIT CANDY - FIRST SENTENCE (AUDIO 04).mp3", began},
      {"TIME TO TAKE YOUR FAVORITE FRUITS.mp3", began + 1.3},
      {"PLACE YOUR FAVORITE CANDY STICK IN IT .mp3", heard("ToolCompletionPar.mp3", 2) + 1.3},
      {"POUR SOME WATER IN IT .mp3", stuck + 0.2 + 2 + 2.5},
      {"ADD SOME SUGAR .mp3", watered + 1.8},
      {"SWITCH IN THE GAS STOVE .mp3", sugared + 3.7},
      {"ADD YOUR FAVORITE SYRUPS.mp3", heard(kBoiling) + 3.3},
      {"Ph7_p6_SWITCH IT OFF.mp3", flavoured + 1.5},
      {kDipVoice, heard("HEY THE MIXER IS READY .mp3") + 2 + 0.8},
      {"YOU CAN ADD YOUR FAVORITE FRUIT FLAVORE .mp3", lastOnTray + 0.5 + 2},
      {"NOW YOU CAN ENJOY IT .mp3", heard(kReady) + 2.2},
  };
  for (const auto& [voice, time] : timetable) {
    EXPECT_NEAR(heard(voice), time, kMoment) << voice;
    EXPECT_EQ(player.timesHeard(voice), 1) << voice;
  }
  // This voice has no line in the timetable, so it is just counted.
  EXPECT_EQ(player.timesHeard("TIME TO GARNISH THEM .mp3"), 1);
}

TEST(FruitCandyOrders, EveryChoiceEndsUpOnTheCandies) {
  // Over the five orders, each number from 1 to 5 comes once in every slot: left and right fruit,
  // left and right stick, flavour, syrup and shaker. The second order takes the same stick twice,
  // and the frame rates vary too.
  const std::pair<Order, int> orders[] = {
      {{{1, 2}, {5, 4}, 3, 1, 2}, 30},  {{{2, 3}, {1, 1}, 4, 2, 3}, 60},
      {{{3, 4}, {2, 3}, 5, 3, 4}, 120}, {{{4, 5}, {3, 2}, 1, 4, 5}, 30},
      {{{5, 1}, {4, 5}, 2, 5, 1}, 30},
  };
  for (const auto& [order, fps] : orders) {
    SCOPED_TRACE(order.fruits[0]);
    Player player({.fps = fps});
    openLevel(player, kLevel);
    cook(player, order);
    snapshot(player, fmt::format("candy-5-order-{}", order.fruits[0]));

    for (int candy : {0, 1}) {
      const int fruit = order.fruits[candy];
      const float x = player.where(wholeFruit(fruit)).x;
      for (const std::string& layer :
           {fmt::format("Ph3_p3_Fruits_OnPlate_Sugar_{}_{}.png", fruit, order.flavour),
            creamCoat(fruit, order.syrup)}) {
        // value() throws if the layer is missing, so a coat that was not put on fails just like a
        // faint one.
        EXPECT_EQ(player.find(layer).value().opacity, 255) << layer;
      }
      // Two equal sticks share a picture name, so a lookup by name could not say which candy each
      // is in.
      if (order.sticks[0] == order.sticks[1]) continue;
      EXPECT_NEAR(player.where(fmt::format("Ph3_p1_Stick-{}.png", order.sticks[candy])).x, x, 4);
    }
    EXPECT_EQ(player.countInView(fmt::format("Ph3_p4_Decoration_Pill_{}_", order.shaker)), 8);
    expectWheelThenNextMarker(player, kLevel);
  }
}

TEST_F(FruitCandy, ADiningButtonWithASizeWouldBeginTheUnfinishedPartAgain) {
  const auto pressDiningButton = [this] {
    // The button is found by its exact place among the sprites of the scene's first child. It gets
    // a picture with a known name and a scale of 1, so that she can tap it by that name; nodes
    // that are not sprites give null and are passed over.
    for (const auto& node : engine().scene()->children().front()->children()) {
      auto* button = dynamic_cast<Sprite*>(node.get());
      if (!button || button->position() != Vec2{1019, 723}) continue;
      button->setPicture("done.png");
      button->setScale(1);
    }
    player.tap("done.png");
    player.wait(2);
  };

  player.wait(2);
  player.tap(kPopup);
  player.wait(0.3);
  carryUpTo(player, plateFruit(2), kTrayPlaces[0]);
  player.wait(1);
  ASSERT_TRUE(player.sees(wholeFruit(2)));
  // Pressed with one fruit chosen and the other to come: the part begins again and the chosen
  // fruit is gone from the tray.
  pressDiningButton();
  EXPECT_FALSE(player.sees(wholeFruit(2)));

  // The fruits can be chosen again straight away, with no popup to tap first.
  for (int place : {0, 1}) {
    carryUpTo(player, plateFruit(order.fruits[place]), kTrayPlaces[place]);
    player.wait(2);
  }
  chooseSticks(player, order);
  lightStove(player);
  // Now pressed with the stove alight, which has to fall silent, and the jug is back as at the
  // beginning of that part.
  pressDiningButton();
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  player.wait(2.5);
  EXPECT_TRUE(player.sees(kJug));
}

TEST_F(FruitCandy, AFruitIsTakenOnReleaseBelowTheTrayAndMayBeChosenTwice) {
  player.wait(1);
  player.tap(kPopup);
  player.wait(0.3);

  // Let go beside the tray, the fruit is not taken and the arrow comes back.
  player.carry(plateFruit(2), {60, 300});
  player.wait(0.5);
  EXPECT_FALSE(player.sees(wholeFruit(2)));
  EXPECT_TRUE(seesArrowAt(player, {128, 285}));

  constexpr Vec2 plate{325, 165};
  // y 320 is well below the tray place at 400, and the fruit is taken all the same and settles at
  // 461.
  player.carry(plate, {371, 320});
  player.wait(0.7);
  EXPECT_THAT(player.where(wholeFruit(2)), IsAt({371, 461}));
  player.carry(plate, {643, 320});
  player.wait(0.7);
  // Both places hold the same picture, so they are counted instead of looked up.
  EXPECT_EQ(player.countInView(wholeFruit(2)), 2) << "the first place is not left empty";
}

TEST_F(FruitCandy, ASecondStickInTheLeftFruitReplacesTheFirstAndDoesNotCount) {
  chooseFruits(player, order);
  // Both sticks go into the left fruit, so one candy is still without a stick after two drops.
  for (const int stick : {1, 2}) {
    carryUpTo(player, stickBox(stick), kOverFruits[0]);
    player.wait(0.7);
  }
  player.wait(3);
  // The name without its ending is enough here: the boxes are called Stick-box, so they are not
  // counted.
  EXPECT_EQ(player.countInView("Ph3_p1_Stick-1"), 0);
  EXPECT_THAT(player.where("Ph3_p1_Stick-2.png"), IsAt({371, 601}));

  carryUpTo(player, stickBox(3), kOverFruits[1]);
  player.waitForPicture(kOnButton, 2.3);
}

TEST_F(FruitCandy, TheStoveObeysOnlyInOrderAndHomeSilencesIt) {
  playToStove();
  player.waitForPicture(kOnButton);
  // There is no water or sugar yet, so the switch has to stay dead.
  player.tap(kOnButton);
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  lightStove(player);
  // The stove is alight but has no flavour, so switching off has no effect and the water goes on
  // boiling.
  player.tap(player.where(kOffButton) + Vec2{30, 25});
  EXPECT_THAT(player.loopsPlaying(), ElementsAre(kBoiling));
  expectHomeLeavesQuietly(player);
}

TEST_F(FruitCandy, ABottleTakenAfterSwitchingOffGoesWithTheStove) {
  playToStove();
  lightStove(player);
  addFlavour(player, 1);
  addFlavour(player, 5);
  // Where the two buttons overlap.
  player.tap({388, 301});
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());

  // The stove is already off when she takes this bottle, and it stays in her hand until the next
  // part has begun.
  player.press(flavourBottle(4));
  player.slideTo({800, 500});
  EXPECT_THAT(player.where(flavourBottle(4)), IsAt({800, 500}, 30));
  player.waitForSound(kDipVoice, 3);
  player.slideTo(kOverBowl);
  player.lift();
  // The bottle went away with the stove although she was still holding it. Letting go over the
  // bowl pours nothing: the water keeps the colour of flavour 5, not that of 4.
  EXPECT_EQ(player.countInView("Ph3_p2_Flaver"), 0);
  EXPECT_FALSE(player.sees(kBobbingArrow));
  EXPECT_TRUE(player.sees(kHomeButton));
  EXPECT_TRUE(player.sees("Ph3_p3_Color-Water_5.png")) << "the flavour poured last";
}

TEST_F(FruitCandy, ATapInTheBowlDoesNotStrandAFruitOnItsWayThere) {
  playToStove();
  cookSyrup(player, order);
  player.waitForPicture("Ph3_p3_Color-Water_1.png");
  // Tapped as soon as the coloured water is there, with the first fruit still on its way. It must
  // land at its place in the bowl as if she had not touched.
  player.tap(kInSyrup);
  player.waitForSound(kDipVoice, 1);
  EXPECT_THAT(player.where(wholeFruit(order.fruits[0])), IsAt({181, 450}));

  stirFruit(player);
  // The same again while the first fruit flies to the tray and the second to the bowl; both must
  // arrive.
  player.tap(kInSyrup);
  player.wait(1.4);
  EXPECT_THAT(player.where(wholeFruit(order.fruits[0])), IsAt({744, 438}));
  EXPECT_THAT(player.where(wholeFruit(order.fruits[1])), IsAt({181, 450}));
}

TEST_F(FruitCandy, EachFruitIsPointedAtOnceAndATouchPutsItsHintAway) {
  playToStove();
  cookSyrup(player, order);
  // The first fruit is pointed at with the stirring arrow and the second with the bobbing one.
  // Stirring at the end of each round brings the next fruit, and with it the next hint.
  for (const std::string_view hint : {kStirringArrow, kBobbingArrow}) {
    SCOPED_TRACE(hint);
    player.waitForPicture(hint);
    player.tap(kInSyrup);
    EXPECT_FALSE(player.sees(hint));
    player.wait(3);
    EXPECT_FALSE(player.sees(hint)) << "lifting the finger brings no hint back";
    stirFruit(player);
  }
  player.wait(2.5);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "both are done";
}

TEST_F(FruitCandy, APageButtonPressTakesTheArrowAwayAndTheWayBackPulsesOnce) {
  cookUntilDecoration(player, order);
  // She is on the first page, so the button has nowhere to lead, but its press still counts as a
  // touch that clears the arrow.
  player.tap(kPreviousPage);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "even a dimmed button's press";
  EXPECT_TRUE(player.sees(syrupOnPanel(1))) << "which does nothing else";

  turnPage(player, kNextPage, kQuickTurn);
  shakeSprinkles(player, order);
  ASSERT_EQ(player.find(kPreviousPage)->actions, 1);
  // One visit to the syrups is enough to stop the pulse, even if she pours nothing there.
  turnPage(player, kPreviousPage, kQuickTurn);
  turnPage(player, kNextPage, kQuickTurn);
  player.wait(2);
  EXPECT_EQ(player.find(kPreviousPage)->actions, 0) << "she has been there once";
}

TEST_F(FruitCandy, SprinklesMayComeFirstAndNothingCancelsTheWheel) {
  cookUntilDecoration(player, order);
  turnPage(player, kNextPage, kQuickTurn);
  shakeSprinkles(player, order);
  EXPECT_EQ(player.find(kPreviousPage)->actions, 1) << "it pulses, to lead her to the syrup";
  EXPECT_EQ(player.timesHeard(kReady), 0);

  turnPage(player, kPreviousPage, kQuickTurn);
  pourSyrup(player, order);
  ASSERT_EQ(player.timesHeard(kReady), 1);
  for (const int fruit : order.fruits) {
    EXPECT_EQ(player.find(creamCoat(fruit, order.syrup)).value().opacity, 255) << fruit;
  }
  turnPage(player, kNextPage, kQuickTurn);
  player.tap("Ph3_p4_Syrup_On-panel_1.png");
  // After the finale has begun no bottle comes to her hand, unlike in the donut level.
  EXPECT_EQ(player.countInView("Ph3_p4_Syrup_On-hand"), 0);
  expectWheelThenNextMarker(player, kLevel);
  EXPECT_EQ(player.timesHeard("NOW YOU CAN ENJOY IT .mp3"), 1);
}

TEST_F(FruitCandy, TheDropThatEndsTheRecipeGoesOnSoakingIn) {
  cookUntilDecoration(player, order);
  turnPage(player, kNextPage, kQuickTurn);
  // Sprinkles go first so that a drop of syrup is what completes the recipe.
  shakeSprinkles(player, order);
  turnPage(player, kPreviousPage, kQuickTurn);
  player.press(syrupOnPanel(order.syrup));
  const auto overCandy = [this](int candy) {
    // The same offset as in pourSyrup(): the hand is 190 to the left of the candy.
    return Vec2{player.where(wholeFruit(order.fruits[candy])).x - 190, 480};
  };
  player.slideTo(overCandy(0));
  player.rub(overCandy(0), 1.6, 10);
  const Vec2 last = overCandy(1);
  // Stops at the very drop that brings the ready voice, so that the coat can be caught half soaked
  // in. The limit of 300 frames ends the loop if the voice does not come.
  for (int frame = 0; frame < 300 && player.timesHeard(kReady) == 0; ++frame) {
    player.slideTo(last + Vec2{static_cast<float>(frame % 2), 0});
  }
  ASSERT_EQ(player.timesHeard(kReady), 1);
  const std::string lastCoat = creamCoat(order.fruits[1], order.syrup);
  // Not full yet, although the recipe is already done; after another 1.5 s it has to be.
  EXPECT_LT(player.find(lastCoat)->opacity, 255);
  player.wait(1.5);
  EXPECT_EQ(player.find(lastCoat)->opacity, 255);
}

TEST_F(FruitCandy, ADropFollowsTheOtherAsSoonAsItIsLowEnough) {
  cookUntilDecoration(player, order);
  player.press(syrupOnPanel(order.syrup));
  const Vec2 over{player.where(wholeFruit(order.fruits[0])).x - 190, 480};
  player.slideTo(over);
  int mostInView = 0;
  for (int frame = 0; frame < 200; ++frame) {
    player.slideTo(over + Vec2{static_cast<float>(frame % 2), 0});
    mostInView = std::max(mostInView, player.countInView("Ph3_p4_Syrup_Drop_"));
  }
  // In the donut level the same count is 1, as the drops take turns there.
  EXPECT_EQ(mostInView, 2) << "the second drop does not wait for the first to land";
}

TEST(FruitCandyCounter, CandiesCanBeFlungAndStayUprightWithinTheWalls) {
  // The candies' movement is checked at three frame rates, as its steps could come out differently
  // at each.
  for (const int fps : {30, 60, 120}) {
    SCOPED_TRACE(fps);
    Player player({.fps = fps});
    openLevel(player, kLevel);
    const Order order;
    cookUntilDecoration(player, order);
    const std::string flung = wholeFruit(order.fruits[0]);
    const float restingY = player.where(flung).y;
    EXPECT_NEAR(player.where(flung).x, 654, 2) << "it stays where it landed";

    player.press(flung);
    player.slideTo({800, 600});
    player.wait(0.2);
    EXPECT_THAT(player.where(flung), IsAt({800, 600}, 25));
    EXPECT_FALSE(player.sees(kHomeButton));

    // She drags the candy far towards each corner and the left edge, and both candies must stay
    // within the bounds on every frame, not just the one in her hand.
    for (const Vec2 corner : {Vec2{0, 0}, {1024, 768}, {0, 768}, {1024, 0}, {0, 330}}) {
      for (int frame = 0; frame < 6; ++frame) {
        player.move(corner + Vec2{0, static_cast<float>(frame % 2)});
        for (const int fruit : order.fruits) {
          // The inner brackets keep the commas inside the braces from being read as further macro
          // arguments.
          EXPECT_TRUE((Rect{-44, 300, 1112, 458}.holds(player.where(wholeFruit(fruit)))));
        }
      }
    }
    player.slideTo({900, 650});
    player.lift();
    player.wait(4);
    // After the fall it rests at its old height and without any turn, and the home button, hidden
    // while she held it, is back.
    EXPECT_NEAR(player.where(flung).y, restingY, 3);
    EXPECT_EQ(player.find(flung)->rotation, 0);
    EXPECT_TRUE(player.sees(kHomeButton));
  }
}

}  // namespace
}  // namespace tortelane::fruit_candy
