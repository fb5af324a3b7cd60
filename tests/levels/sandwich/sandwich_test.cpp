/*
 * Plays the sandwich level through the recipe's steps and checks its sounds, pictures, positions
 * and timing. Some tests cook a whole order and then read the Player's log of events, while others
 * stop at a chosen step, make an unusual touch and look at what the game does. The fixture's
 * shortcuts bring the game to the mix-ins or to the frying, and later steps must follow in the
 * recipe's order from there. Where a recipe step would wait past the moment of interest, the test
 * makes the touches itself.
 */
#include <SDL_image.h>

#include <algorithm>

#include "levels/sandwich/recipe.h"
#include "platform/sdl/handles.h"
#include "support/level_test.h"
#include "support/scratch_assets.h"

namespace tortelane::sandwich {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 6;
constexpr std::string_view kReady = "ph6_HEY THE SWEET SANDWICH IS READY NOW .mp3";
constexpr std::string_view kSlice = "Ph6_p4_Bread_2_1.png";

/// For each point of the scene, whether it shows the pink of strawberry juice.
std::vector<bool> pinkAt(Player& player, std::initializer_list<Vec2> points) {
  // The shot goes through a file in a scratch folder, which has to live until the picture has been
  // loaded from it.
  const ScratchAssets folder;
  player.shot(folder.pathOf("shot.png"));
  const sdl::Surface shot(IMG_Load(folder.pathOf("shot.png").c_str()));
  std::vector<bool> pink;
  for (const Vec2 point : points) {
    // The scene's height grows upwards while the rows of a picture run downwards, hence 767 - y;
    // the shot also starts 128 left of the scene's zero. So {461, 435} is read at row 332, column
    // 589. Rows are stepped by pitch, as a surface may pad them. Points must lie within the shot.
    const auto* pixel = static_cast<const Uint8*>(shot->pixels) +
                        static_cast<int>(767 - point.y) * shot->pitch +
                        static_cast<int>(point.x + 128) * shot->format->BytesPerPixel;
    // Compares the first two bytes of the pixel: 200 and 150 count as pink, 200 and 160 do not, as
    // the lead must be more than 40.
    pink.push_back(pixel[0] > pixel[1] + 40);
  }
  return pink;
}

// Holds the shortcuts to the two places where several tests begin. Both use bread 1 and fruit 1,
// so tests that name pictures after another choice must play the opening steps themselves.
class Sandwich : public LevelTest<kLevel> {
 protected:
  void playToMixIns() {
    sliceBread(player, 1);
    addFruit(player, 1);
  }

  void playToFrying() {
    playToMixIns();
    addMixIn(player, Ice);
    runMixer(player);
    // runMixer returns while the game is still on the mixer's part, so the plate's picture is
    // awaited before anyone touches the bread.
    player.waitForPicture("Ph6_p3_Plate.png");
  }
};

// The level is played to its end first, and the times are then looked up in the log, so checking
// them cannot disturb the play. Times hang on the nearest earlier event instead of on the start,
// which keeps a late touch by the player from shifting every later line.
TEST_F(Sandwich, IsMadeFromTheMapToTheWheelOnTime) {
  cook(player);
  const double kitchen = player.eventsOf(Event::Type::Scene, kKitchen).at(0).t;
  expectWheelThenNextMarker(player, kLevel);

  const double lastSplit = heard("Ph2_cutting.mp3", 5) + 0.3;
  EXPECT_NEAR(kitchen, lastSplit + 7, kMoment);
  // The default order ends with milk, which is why the milk's sound can stand for the last mix-in.
  // The call to switch on is due 2.5 + 3 = 5.5 after milkIn, that is 5.3 after the sound itself.
  const double milkIn = heard("ph6_milk pour in jar.mp3") - 0.2;
  const double switchedOff = heard("Ph2_mixer on off.mp3", 2);
  const double inPan = heard("ph6_put sound.mp3", 2);
  const std::pair<std::string_view, double> timetable[] = {
      {"ph6_LET'S PREPARE SWEET SANDWICH.mp3", began},
      {"PARTICLE.mp3", lastSplit + 2},
      {"ph6_TAKE SOME CHOOPED FRESH FRUITS .mp3", kitchen + 0.8},
      {"Ph2_SWITCH ON THE MIXER .mp3", milkIn + 2.5 + 3},
      {"Ph6_SWITCH OFF THE MIXER .mp3", heard("Ph2_Mixer run.mp3") + 3},
      {"Ph2_Mixture pour glass.mp3", switchedOff + 1.5},
      {"ph6_PUT THE BREAD PIECES IN IT .mp3", switchedOff + 6 + 0.5},
      {"ph6_bread sizzle.mp3", inPan + 0.2},
      {"ph6_APPLY THE MIXTURE ON A BREAD SLICES .mp3", inPan + 5.2 + 2 + 0.5},
      {"ViewCmplt_StarParticle.mp3", heard(kReady) + 1},
      {"Tool Entry.mp3", heard(kReady) + 5},
  };
  for (const auto& [sound, time] : timetable) EXPECT_NEAR(heard(sound), time, kMoment) << sound;
  // A braced list in a range-based for needs one element type. The literals decay to const char*,
  // so kReady joins them through data(), which is null-terminated because it views a whole
  // literal.
  for (const std::string_view once :
       {"ph6_CHOOSE THE BREAD YOU LOVE .mp3", "ph6_CUT IT VERY CAREFULLY .mp3",
        "Ph6_YOU CAN ADD YOUR FAVORITE SYRUP TO IT .mp3",
        "ph6_TIME TO GARNISH THE SWEET SANDWICH .mp3", kReady.data()}) {
    EXPECT_EQ(player.timesHeard(once), 1) << once;
  }
}

TEST(SandwichMenu, EveryChoiceEndsUpInTheSandwich) {
  // Across the five orders, bread, fruit, syrup and shaker each take every number from 1 to 5
  // once, and all five mix-ins are used. Chocolate comes twice in one order, to cover a repeated
  // mix-in. Milk and sugar stand last wherever they appear.
  const Order orders[] = {
      {.bread = 1, .fruit = 1, .mixIns = {Milk}, .syrup = 3, .shaker = 5},
      {.bread = 2, .fruit = 2, .mixIns = {Sugar}, .syrup = 4, .shaker = 1},
      {.bread = 3, .fruit = 3, .mixIns = {Chocolate, Chocolate}, .syrup = 5, .shaker = 2},
      {.bread = 4, .fruit = 4, .mixIns = {Ice, Sugar}, .syrup = 1, .shaker = 3},
      {.bread = 5, .fruit = 5, .mixIns = {Cookies, Ice, Milk}, .syrup = 2, .shaker = 4},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.bread);
    // Each order gets a new Player, so nothing carries over from one sandwich to the next. The
    // first runs at 120 frames a second and the others at 30, which plays the whole level at both
    // rates.
    Player player({.fps = order.bread == 1 ? 120 : 30});
    openLevel(player, kLevel);
    cookOrder(player, order);
    // Bread 2 is expected with a slice picture of its own, while breads 1, 3, 4 and 5 share
    // kSlice. Three slices go with two layers of cream, one for each turn of the loop in spread.
    EXPECT_EQ(player.countInView(order.bread == 2 ? "Ph6_p4_Bread_2_2.png" : kSlice), 3);
    EXPECT_EQ(player.countInView(fmt::format("Ph6_p4_Bread_Cream_{}.png", order.fruit)), 2);
    EXPECT_TRUE(player.sees(fmt::format("Ph6_p5_Cream_{}.png", order.syrup)));
    EXPECT_EQ(player.countInView(fmt::format("Ph3_p4_Decoration_Pill_{}_", order.shaker)), 18);
    expectWheelThenNextMarker(player, kLevel);
  }
}

// The room is drawn in by 30 on every side, so its width and height each lose 60: it runs from -14
// to 1038 across and from 280 to 728 in height. Three frame rates are tried because a coarser time
// step moves a flying slice further between two checks.
TEST(SandwichBoard, FlyingSlicesStayInsideTheWalls) {
  // A picture's box is wider than its outline when it is turned, so it is the centres that count.
  constexpr Rect kRoom{-44 + 30, 250 + 30, 1112 - 60, 508 - 60};
  for (const int fps : {30, 60, 120}) {
    Player player({.fps = fps});
    openLevel(player, kLevel);
    chooseBread(player, 3);
    for (int number = 1; number <= 5; ++number) {
      cut(player, 3, number);
      const std::string newest = fmt::format("SAN_Bread_3_{}.png", number);
      const double thrown = player.waitForPicture(newest);
      const float start = player.where(newest).x;
      // Steps a frame at a time for 1.5 after the throw, and checks all the slices cut so far,
      // since a new one may push those already lying there.
      while (player.now() < thrown + 1.5) {
        player.frame();
        for (int slice = 1; slice <= number; ++slice) {
          const Vec2 at = player.where(fmt::format("SAN_Bread_3_{}.png", slice));
          ASSERT_TRUE(kRoom.holds(at)) << fps << ": " << testing::PrintToString(at);
        }
      }
      // Without this, a slice that never flew at all would pass the check on the walls.
      if (number == 1) {
        EXPECT_GT(player.where(newest).x, start + 100) << fps;
      }
    }
  }
}

// The finger stays down from the pick until after the checks, so the cookies must leave the hand
// through the game's own doing and not through a drop. The ice added before gives the mixer
// something to run with afterwards.
TEST_F(Sandwich, AMixInStillInTheHandGoesBackWhenThePanelLocks) {
  playToMixIns();
  addMixIn(player, Ice);
  pickMixIn(player, Cookies);
  player.slideTo({900, 400});
  ASSERT_TRUE(player.sees("Ph2_p2_Cap-Open.png"));
  player.wait(2.5);
  EXPECT_FALSE(player.sees("Ph6_p2_Items_OnUse_5.png"));
  EXPECT_TRUE(player.sees("Ph2_p2_Cap-Closed.png"));
  EXPECT_TRUE(player.sees(kHomeButton));
  player.lift();

  switchOn(player);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Ph2_Mixer run.mp3"));
  // OnUse_4 is the ice and OnUse_5 above is the cookies, by their MixIn numbers.
  player.wait(1);
  EXPECT_FALSE(player.sees("Ph6_p2_Items_OnUse_4.png")) << "the ice is ground away";
  expectHomeLeavesQuietly(player);
}

TEST_F(Sandwich, TheMilkAndTheSugarPourOnlyOnceCarriedToTheJar) {
  playToMixIns();
  for (const MixIn mixIn : {Milk, Sugar}) {
    // A shaky finger on the corner nearest the jar, straying a little higher.
    const Rect icon =
        player.find(fmt::format("Ph6_p2_Items_OnPanel_{}.png", static_cast<int>(mixIn)))->box;
    // Starts 3 inside the icon's top right corner, so the press still lands on the picture, and
    // then strays up to 10 higher.
    const Vec2 corner = player.toScene({icon.right() - 3, icon.top() - 3});
    player.scribble(corner, corner + Vec2{0, 10}, 1.2, 8);
    player.wait(0.5);
  }
  EXPECT_EQ(player.timesHeard("Ph2_lead open.mp3"), 3) << "for the fruit, and for each of the two";
  EXPECT_EQ(player.timesHeard("ph6_milk pour in jar.mp3"), 0);
  EXPECT_EQ(player.timesHeard("ph1_new_Sugar falling.mp3"), 0);

  // The same sound is heard once the milk really reaches the jar, which shows that the zero
  // counted above is not merely a sound that never plays.
  addMixIn(player, Milk);
  EXPECT_EQ(player.timesHeard("ph6_milk pour in jar.mp3"), 1);
}

TEST_F(Sandwich, TheArrowOverTheFirstLoafEndsOnIt) {
  player.tap("Text-Popup.png");
  player.wait(0.5);
  EXPECT_LE(arrowTipGap(player, "SAN_Bread_1_onPanel.png"), 30);
}

TEST_F(Sandwich, TheMilkArrowEndsOnTheCarton) {
  playToMixIns();
  EXPECT_LE(arrowTipGap(player, "Ph6_p2_Items_OnPanel_1.png"), 30);
}

TEST_F(Sandwich, AQuickPickKeepsItsArrow) {
  sliceBread(player, 1);
  player.waitForScene(kKitchen);
  player.wait(1.5);
  // Touches the plate by position, because addFruit would not return until the arrow for the
  // mix-ins had come, and the pick has to be made earlier than that.
  player.carry(Vec2{137, 147}, kOverJar);
  player.waitForPicture("Ph6_p2_Items_OnPanel_4.png");
  player.wait(0.3);
  pickMixIn(player, Ice);
  player.wait(1);
  // The ice is still in the hand here; the arrow has to show at the jar's end of the move although
  // the pick came so soon.
  EXPECT_TRUE(seesArrowAt(player, {405, 671}));
  player.slideTo(kOverJar);
  player.lift();

  runMixer(player);
  fry(player);
  player.waitForPicture(kSpoon);
  // spread would wait for the spoon's arrow first, so the spoon is pressed directly, a set time
  // after it appears.
  player.wait(1.9);
  player.press(kSpoon);
  player.wait(1);
  EXPECT_TRUE(seesArrowAt(player, {516, 549}));
}

TEST_F(Sandwich, TheStreamGrowsDownwardsAndTheJugFillsUpwards) {
  sliceBread(player, 1);
  addFruit(player, 4);
  addMixIn(player, Sugar);
  // runMixer is not used because it lets 3.6 go by after switching off, which would run past the
  // first look at the stream.
  switchOn(player);
  player.wait(3.1);
  player.tap(kSwitch);
  player.wait(1.9);
  // Of the two points, 435 is the higher. Pink there but not at 370 means the stream's front is
  // between them, on its way down.
  EXPECT_THAT(pinkAt(player, {{461, 435}, {461, 370}}), ElementsAre(true, false));
  player.wait(2.3);
  // By now 1.9 + 2.3 = 4.2 have passed since the tap. In the jug the lower point, 355, is pink and
  // 415 is not yet, so the level is rising from the bottom.
  EXPECT_THAT(pinkAt(player, {{435, 415}, {435, 355}}), ElementsAre(false, true));
}

TEST_F(Sandwich, MissedDropsGoHomeWithTheirHints) {
  const auto miss = [&](Vec2 from, std::string_view picture, Vec2 arrow) {
    // The resting place is read before the press, as the picture moves with the finger from then
    // on.
    const Vec2 home = player.where(picture);
    player.press(from);
    player.slideTo({1050, 130});
    EXPECT_FALSE(player.sees(kHomeButton)) << picture;
    player.lift();
    // Leaves time for the flight home and for the arrow and the home button to return before all
    // three are checked.
    player.wait(2.2);
    EXPECT_THAT(player.where(picture), IsAt(home)) << picture;
    EXPECT_TRUE(seesArrowAt(player, arrow)) << picture;
    EXPECT_TRUE(player.sees(kHomeButton)) << picture;
  };
  sliceBread(player, 1);
  player.waitForScene(kKitchen);
  player.wait(1.5);
  miss({325, 147}, "Ph2_p2_Fruits_2_Part1.png", {128, 285});
  addFruit(player, 2);
  miss({701, 150}, "Ph6_p2_Items_OnPanel_4.png", {106, 317});
  addMixIn(player, Ice);
  runMixer(player);
  awaitArrowAt(player, {866, 495});
  miss({882, 335}, "Ph6_p3_Bread_1.png", {866, 495});
  // Both breads must still be there after the miss: none lost, and none doubled by the return.
  EXPECT_EQ(player.countInView("Ph6_p3_Bread_1.png"), 2);
  fry(player);
  awaitArrowAt(player, {928, 501});
  miss({856, 456}, kSpoon, {928, 501});
}

TEST_F(Sandwich, AFingerLeftOnTheFryingBreadDoesNotKeepTheSpoonFromHer) {
  playToFrying();
  player.carry(Vec2{882, 335}, kPan);
  // Well short of the end of the frying: the arrow for the spoon must not show yet.
  player.wait(2.5);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "there is nothing to do while it fries";

  player.press(kPan);
  player.slideTo({440, 470});
  EXPECT_THAT(player.where("Ph6_p3_Bread-on-Frying-Pan_1.png"), IsAt({440, 470}));
  player.waitForPicture("Ph6_p3_Fried-Bread-portion_1.png");
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  player.lift();
  spread(player);
  // The sound may play more than once in the level, so the last one, after the second slice, is
  // taken as the moment the spreading ended.
  const double done = player.eventsOf(Event::Type::Sound, "PARTICLE 1.mp3").back().t;
  EXPECT_NEAR(player.waitForSound("Ph6_YOU CAN ADD YOUR FAVORITE SYRUP TO IT .mp3"), done + 3.5,
              kMoment);
}

TEST_F(Sandwich, TheHomeButtonComesBackThoughSheLiftsWhileTheGateIsClosed) {
  playToFrying();
  // Pressed and slid without a lift, so the finger is still down when the fried bread appears;
  // lifting at that very moment is the case under test.
  player.press(Vec2{882, 335});
  player.slideTo(kPan);
  player.waitForPicture("Ph6_p3_Fried-Bread-portion_1.png");
  player.lift();
  player.wait(2.1);
  EXPECT_TRUE(player.sees(kHomeButton));
}

TEST_F(Sandwich, AFullCoatStaysFullAndTheSandwichCanBeDraggedAndDropped) {
  cookToGarnish(player);
  pourSyrup(player, 2);
  player.press("Ph3_p4_Syrup_On-panel_2.png");
  player.slideTo({340, 420});
  const int dropsBefore = player.timesHeard("ph1_p1_Flavor drop.mp3");
  for (int i = 0; i < 200; ++i) {
    // The finger swings between 340 and 341 so that every call is a real movement, and the coat is
    // checked after each of the 200.
    player.slideTo({340.f + static_cast<float>(i % 2), 420});
    ASSERT_EQ(player.find("Ph6_p5_Cream_2.png")->opacity, 255);
  }
  // New drops must still be heard, or the steady opacity would only show that no syrup was
  // falling.
  EXPECT_GE(player.timesHeard("ph1_p1_Flavor drop.mp3"), dropsBefore + 2);
  player.lift();
  player.wait(0.5);

  const Vec2 topAtRest = player.where(kSlice);
  player.press(Vec2{511, 352});
  player.slideTo({760, 520});
  watch(player, 0.3, "sandwich-5-e-lifted");
  // kSlice is found at the top slice, 94 above the point by which the sandwich is held: 520 + 94 =
  // 614.
  EXPECT_THAT(player.where(kSlice), IsAt({760, 520 + 94}, 3));
  EXPECT_FALSE(player.sees(kHomeButton));
  player.lift();
  player.wait(2);
  // The drop keeps the new place across but returns to the old height, so the sandwich lands on
  // the floor wherever it is let go.
  EXPECT_THAT(player.where(kSlice), IsAt({760, topAtRest.y}, 5));
  EXPECT_TRUE(player.sees(kHomeButton));
}

TEST_F(Sandwich, TheFinishedSandwichFallsOntoTheFloor) {
  // The topmost of the three slices, which stands 94 above the one that the body carries.
  constexpr float kTopSlice = 94;
  // cookToGarnish would wait for the garnish arrow and could miss the fall, so the play stops at
  // the stacking.
  stackSandwich(player);
  player.waitForSound("Ph6_YOU CAN ADD YOUR FAVORITE SYRUP TO IT .mp3");
  player.waitUntil("the sandwich", [&] { return player.where(kSlice).y < 768; });

  const float first = player.where(kSlice).y - kTopSlice;
  EXPECT_LE(first, 296) << "it shows first where it was set, not lifted out of the floor";
  float lowest = first;
  for (int frame = 0; frame < 120; ++frame) {
    player.frame();
    const float height = player.where(kSlice).y - kTopSlice;
    // Compares with the lowest height so far, not with the last frame, so that a slow climb of
    // small steps is caught too. With a lowest of 290, a height of 290.4 passes and 290.5 fails.
    ASSERT_LT(height, lowest + 0.5f) << "it never rises, as at frame " << frame;
    lowest = std::min(lowest, height);
  }
  EXPECT_LT(lowest, first - 3) << "it falls";
  EXPECT_NEAR(player.where(kSlice).y - kTopSlice, lowest, 0.5f) << "and lies on the floor";
}

TEST_F(Sandwich, SprinklesMayComeFirstAndTheFinaleWaitsUntouchedForTheWheel) {
  cookToGarnish(player);
  turnPage(player, kNextPage);
  shakeSprinkles(player, 3);
  EXPECT_EQ(player.find(kPreviousPage)->actions, 1) << "it pulses, to lead her to the syrup";
  // Sprinkles alone do not finish the sandwich; the ready call may come only after the syrup as
  // well.
  EXPECT_EQ(player.timesHeard(kReady), 0);

  turnPage(player, kPreviousPage);
  pourSyrup(player, 4);
  ASSERT_EQ(player.timesHeard(kReady), 1);
  EXPECT_EQ(player.find("Ph6_p5_Cream_4.png")->opacity, 255) << "the last drop soaks in fully";

  // Until the wheel comes, nothing in the kitchen answers.
  player.waitUntil("the gate to open", [&] { return player.now() > heard(kReady) + 2.1; });
  const Vec2 sandwich = player.where(kSlice);
  // Page turns may already have made this sound, so the count is taken now and must not grow.
  const int taps = player.timesHeard("tap button.mp3");
  player.tap("Ph3_p1_Milk-.png");
  player.tap("SV_BG_Obj_8.png");
  player.press(Vec2{511, 352});
  player.slideTo({760, 520});
  EXPECT_EQ(player.find("Ph3_p1_Milk-.png")->actions, 0);
  EXPECT_EQ(player.find("SV_BG_Obj_8.png")->actions, 0);
  EXPECT_THAT(player.where(kSlice), IsAt(sandwich));
  player.lift();
  player.tap(kNextPage);
  player.tap("Ph3_p4_Syrup_On-panel_1.png");
  EXPECT_EQ(player.timesHeard("tap button.mp3"), taps);
  // The timetable puts the wheel's entry 5 after the ready call. All the touches must fall before
  // that, or they would not have tested the wait.
  ASSERT_LT(player.now(), heard(kReady) + 5);
  expectWheelThenNextMarker(player, kLevel);
}

}  // namespace
}  // namespace tortelane::sandwich
