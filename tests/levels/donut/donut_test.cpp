/*
 * Plays the donut level with a simulated player and checks its cues, positions, drawing order and
 * sounds. The Donut tests start in the level and advance it with the steps of recipe.h, which have
 * to run in cooking order, as each step waits for the cue that the one before it leads to. A test
 * then leaves the recipe at the moment that it is about, touches something early, late or in the
 * wrong place, and looks at what is seen and heard. One test opens the map itself, because it
 * needs the fade that leads into the kitchen.
 */
#include <map>

#include "levels/donut/recipe.h"
#include "support/level_test.h"
#include "support/test_kitchen.h"

namespace tortelane::donut {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 1;
constexpr std::string_view kFlour = "ph1_p1_Flour-Packet-On-Table.png";
constexpr std::string_view kReady = "ph1_p1_HEY THE DONUTS ARE READY .mp3";

class Donut : public LevelTest<kLevel> {
 protected:
  // Stops before the syrup, where cook() would go on, so that a test can choose its own order of
  // syrup and sprinkles.
  void playToDecoration() {
    mixBatter(player);
    fillMoulds(player);
    fry(player);
    awaitDecoration(player);
  }
};

TEST_F(Donut, IsCookedFromTheMapToTheWheelOnTime) {
  cook(player);
  expectWheelThenNextMarker(player, kLevel);

  // Cues are timed from sounds heard in the same run, so the pauses that the recipe makes do not
  // matter. If the last push into the moulds was heard at 40 s, the frying voice is due at 40 + 1
  // + 5 + 1 = 47 s.
  const double stirred = lastHeard("ph1_p1_stir sound.mp3");
  const double filled = lastHeard("ph1_p1_Mixture push in donut stand.mp3");
  const double lowered = lastHeard("ph1_p1_donut dip in oil.mp3");
  const double ready = lastHeard(kReady);
  const std::pair<std::string_view, double> timetable[] = {
      {"ph1_p1_TIME TO MAKE YUMMY DONUT.mp3", began + 1},
      {"ph1_p1_TAKE THE BATTER AND POUR IT IN TO THE MOULD .mp3", stirred + 1.4 + 5 + 1},
      {"ph1_p1_TIME TO FRY THE DONUTS .mp3", filled + 1 + 5 + 1},
      {"ph1_p1_BE CAREFUL .mp3", lowered + 5},
      {"ph1_p1_THEY ARE ALMOST READY .mp3", lowered + 10},
      {"ph1_p1_POUR YOUR FAVORITE SYRUP .mp3", lowered + 12.55 + 10 + 1},
      {"ViewCmplt_StarParticle.mp3", ready + 1},
      {"Tool Entry.mp3", ready + 5},
  };
  for (const auto& [voice, time] : timetable) EXPECT_NEAR(lastHeard(voice), time, kMoment) << voice;
  // A braced list needs one element type, so kReady goes in as a plain pointer beside the
  // literals. That works because it views a whole literal, which ends in a null.
  for (const std::string_view once :
       {"ph1_p1_TAKE SOME FLOUR IN THE BOWL .mp3", "ph1_p1_ADD SOME SUGAR TO IT .mp3",
        "ph1_p1_ADD SOME WATER .mp3", "ph1_p1_ADD AN EGG TO IT .mp3",
        "ph1_p1_MIX THE BATTER WELL .mp3", "ph1_p1_DIPP THEM AGAIN .mp3", kReady.data()}) {
    EXPECT_EQ(player.timesHeard(once), 1) << once;
  }
}

// The kitchen takes her touches from its first frame, while the map is still fading out.
TEST(DonutFromTheMap, TakesTheFlourSackBeforeTheFadeIsOver) {
  Player player;
  openMap(player);
  const double began = enterLevel(player, kLevel);
  // Waits for a moment counted from the level's start, whatever time entering it has already
  // taken.
  player.wait(began + 0.3 - player.now());
  ASSERT_TRUE(engine().inTransition());

  // Taken before the press, so that the voice and the tap sound both count as later.
  const double pressed = player.now();
  player.press(kFlour);
  EXPECT_THAT(namesSince(player, Event::Type::Sound, pressed),
              ElementsAre("ph1_p1_TAKE SOME FLOUR IN THE BOWL .mp3", "tap button.mp3"));
  player.slideTo({700, 300});
  // Checked again after the slide, to show that the drag too was obeyed during the fade. The sack
  // is drawn 100 above the finger, so a touch at y 300 puts it at 400.
  EXPECT_TRUE(engine().inTransition());
  EXPECT_THAT(player.where("ph1_p1_Flour-Packet-On-Table_without_shdw.png"), IsAt({700, 400}));
}

TEST_F(Donut, AMissedDropSendsTheToolHomeWithItsHint) {
  // The second round shows that a miss leaves everything ready for another try. While she holds
  // the sack the arrow marks where it should go, and after the miss it marks the sack again.
  for (int miss = 0; miss < 2; ++miss) {
    player.press(kFlour);
    player.slideTo({900, 100});
    EXPECT_TRUE(seesArrowAt(player, {455, 583}));
    EXPECT_FALSE(player.sees(kHomeButton));
    player.lift();
    player.wait(0.4);
    EXPECT_THAT(player.where(kFlour), IsAt({855, 353}));
    EXPECT_TRUE(seesArrowAt(player, {865, 549}));
    EXPECT_TRUE(player.sees(kHomeButton));
  }
  // Two misses and three chances to speak, yet the voice was heard once: a miss brings back the
  // arrow and not the words.
  EXPECT_EQ(player.timesHeard("ph1_p1_TAKE SOME FLOUR IN THE BOWL .mp3"), 1);
}

TEST_F(Donut, TheSyringeSucksOnlyForAnUpwardSwipeOfTheRightLength) {
  mixBatter(player);
  player.waitForSound("ph1_p1_TAKE THE BATTER AND POUR IT IN TO THE MOULD .mp3");
  player.wait(1);
  // Low on the barrel, clear of the plunger that takes taps.
  constexpr Vec2 kBarrel{285, 420};
  // The count runs over the whole level, so the swipe that works has to come last. 45 is too short
  // and -60 goes down, which leave it at 0; 60 brings it to 1.
  for (const auto& [rise, sucks] : {std::pair{45.f, 0}, {-60.f, 0}, {60.f, 1}}) {
    player.carry(kBarrel, kBarrel + Vec2{0, rise});
    EXPECT_EQ(player.timesHeard("ph1_p1_Mixture suck.mp3"), sucks) << rise;
  }
}

TEST_F(Donut, TheSyringeIsDrawnInFrontOfTheBowlWhileItFillsTheMoulds) {
  constexpr std::string_view kSyringe[] = {"ph1_p2_06-Bottom-Part.png", "ph1_p2_05-Fill.png",
                                           "ph1_p2_04-Glass.png",       "ph1_p2_03-Middle-Part.png",
                                           "ph1_p2_02-Top-Part.png",    "ph1_p2_01 Top-Part.png"};
  mixBatter(player);
  player.waitForSound("ph1_p1_TAKE THE BATTER AND POUR IT IN TO THE MOULD .mp3");
  // The same six strokes as fillMoulds(), written out so that the drawing order can be read before
  // each of them.
  for (int stroke = 1; stroke <= 6; ++stroke) {
    player.waitForPicture(kBobbingArrow);
    // In drawing order, the bowl's front comes before every part of the syringe.
    std::ptrdiff_t lastBowlFront = -1;
    // Keeps the first place of each picture, while lastBowlFront keeps the last, so the comparison
    // is the strictest one. With bowl fronts at 7 and 12 and the glass at 15 and 20, it asks
    // whether 12 < 15.
    std::map<std::string, std::ptrdiff_t> firstDrawn;
    // The list is held by the loop's own first statement, as the references and the pointer
    // subtraction need it to stay alive and in one piece.
    for (const std::vector<Sighting> nodes = player.nodes(); const Sighting& node : nodes) {
      const std::ptrdiff_t at = &node - nodes.data();
      if (node.picture == "ph1_p1_Bowl-Front.png") lastBowlFront = at;
      firstDrawn.try_emplace(node.picture, at);
    }
    // Without this, a bowl that was not drawn would leave -1, which is below every index, and the
    // checks after it would pass.
    ASSERT_GE(lastBowlFront, 0);
    for (const std::string_view part : kSyringe) {
      // at() throws for a part that was not drawn, where [] would quietly add it with index 0.
      EXPECT_LT(lastBowlFront, firstDrawn.at(std::string(part))) << part << ", stroke " << stroke;
    }
    tapPlunger(player);
  }
}

TEST_F(Donut, TheNetCannotBeLiftedEarlyAndHomeSilencesTheOil) {
  mixBatter(player);
  fillMoulds(player);
  player.waitForSound("ph1_p1_TIME TO FRY THE DONUTS .mp3");
  player.tap(kNet);
  // The second tap comes 12 s after the first, short of the 12.55 s that the timetable counts. The
  // oil still sounds after it, so the net has stayed down, and there is a loop left for the home
  // button to silence.
  player.wait(12);
  player.tap(kNet);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("ph1_p1_donut dip in oil.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(Donut, HomeSilencesTheFlour) {
  player.carry(kFlour, {490, 500});
  expectHomeLeavesQuietly(player);
}

TEST_F(Donut, HomeSilencesTheSyringe) {
  mixBatter(player);
  player.waitForSound("ph1_p1_TAKE THE BATTER AND POUR IT IN TO THE MOULD .mp3");
  player.wait(0.6);
  tapPlunger(player);
  // Makes sure that the syringe really started, since leaving quietly would otherwise prove
  // nothing.
  ASSERT_EQ(player.timesHeard("ph1_p1_Mixture suck.mp3"), 1);
  expectHomeLeavesQuietly(player);
}

TEST_F(Donut, ABottleThatMissesGoesBackWithItsHintAndHomeLeavesTheDecoration) {
  playToDecoration();
  player.carry("Ph3_p4_Syrup_On-panel_5.png", {950, 600});
  player.wait(0.5);
  EXPECT_TRUE(player.sees("Ph3_p4_Syrup_On-panel_5.png"));
  EXPECT_FALSE(player.sees("Ph3_p4_Syrup_On-hand_5.png"));
  EXPECT_TRUE(seesArrowAt(player, {142, 302}));
  expectHomeLeavesQuietly(player);
}

TEST_F(Donut, ANetLoweredAtOnceIsNotPointedAtWhileItFries) {
  mixBatter(player);
  fillMoulds(player);
  // fry() waits for the voice; here she taps as soon as the net is there, before any arrow has had
  // a reason to come.
  player.waitForPicture("ph1_p3_Net.png");
  player.tap(kNet);
  player.wait(1);
  // The dip must have begun, or a missing arrow would say nothing about the frying.
  ASSERT_EQ(player.timesHeard("ph1_p1_donut dip in oil.mp3"), 1);
  EXPECT_FALSE(player.sees(kBobbingArrow));
}

TEST_F(Donut, SprinklesMayComeFirstAndAPickDuringTheFinaleDoesNotCancelTheWheel) {
  playToDecoration();
  turnPage(player, kNextPage, kQuickTurn);
  shakeSprinkles(player, 3);
  EXPECT_EQ(player.countInView("Ph3_p4_Decoration_Pill_3_"), 18);
  EXPECT_EQ(player.find(kPreviousPage)->actions, 1) << "it pulses, to lead her to the syrup";
  // Sprinkles alone do not finish the donut; the ready voice comes after the syrup is poured as
  // well.
  EXPECT_EQ(player.timesHeard(kReady), 0);

  turnPage(player, kPreviousPage, kQuickTurn);
  pourSyrup(player, 4);
  // The last number in the name is the syrup, here the 4 that was just poured.
  EXPECT_EQ(player.find("Ph1_p4_Fruits_OnPlate_Cream_1_4.png")->opacity, 255);
  ASSERT_EQ(player.timesHeard(kReady), 1);
  // The finale has begun by now, and she can still take a bottle; the wheel must come all the
  // same.
  player.tap("Ph3_p4_Syrup_On-panel_1.png");
  EXPECT_TRUE(player.sees("Ph3_p4_Syrup_On-hand_1.png"));
  expectWheelThenNextMarker(player, kLevel);
}

TEST_F(Donut, TheTwoDropsTakeTurnsFromABottleHeldHighOrLow) {
  playToDecoration();
  constexpr std::string_view kDropSound = "ph1_p1_Flavor drop.mp3";
  // The lower one is so low that its drops stay below the line that the other drop waits for.
  for (const Vec2 spot : {Vec2{280, 560}, Vec2{280, 345}}) {
    SCOPED_TRACE(spot.y);
    player.press("Ph3_p4_Syrup_On-panel_1.png");
    player.slideTo(spot);
    // The number of drops heard so far is also the index of the first new one. If it is 4 and
    // there are 7 at the end, drops 4, 5 and 6 are new, and the gaps compared are 4 to 5 and 5 to
    // 6, with none reaching back to the other height.
    const int before = player.timesHeard(kDropSound);
    int mostInView = 0;
    for (int frame = 0; frame < 200; ++frame) {
      // Shifts the finger by one unit to and fro, so that every frame brings a new touch position.
      player.slideTo(spot + Vec2{static_cast<float>(frame % 2), 0});
      mostInView = std::max(mostInView, player.countInView("Ph3_p4_Syrup_Drop_"));
    }
    EXPECT_EQ(mostInView, 1);
    const std::vector<double> drops = startsOf(kDropSound);
    // Three drops give two gaps to compare; with fewer the loop could pass without having measured
    // enough.
    ASSERT_GE(drops.size() - before, 3u);
    for (std::size_t i = before + 1; i < drops.size(); ++i)
      EXPECT_NEAR(drops[i] - drops[i - 1], 1.05, 0.05);
    player.lift();
    player.wait(1.2);
  }
}

TEST_F(Donut, ADropNeverFallsUpwards) {
  playToDecoration();
  player.press("Ph3_p4_Syrup_On-panel_1.png");
  // She starts high and then brings the bottle down to 345 with a drop already on its way, which
  // must not be lifted by the move.
  player.slideTo({280, 500});
  player.wait(0.6);
  // Higher than any place on the screen, so the first sighting passes and sets the mark for the
  // next.
  float lowest = 1000;
  int seen = 0;
  for (int i = 0; i < 60; ++i) {
    player.slideTo({280.f + i % 2, 345});
    if (!player.sees("Ph3_p4_Syrup_Drop_1.png")) continue;
    const float y = player.where("Ph3_p4_Syrup_Drop_1.png").y;
    // Each sighting may be at most as high as the one before, with a little room for rounding.
    EXPECT_LE(y, lowest + 0.01f);
    lowest = y;
    ++seen;
  }
  // Frames without the drop are skipped, so enough sightings are demanded for the comparison to
  // mean something.
  EXPECT_GT(seen, 10);
}

}  // namespace
}  // namespace tortelane::donut
