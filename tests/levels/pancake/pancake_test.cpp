/*
 * Plays the pancake level through a simulated player and checks what she would see and hear, from
 * whole runs to single awkward gestures. The tests use the recipe's steps to reach a scene, then
 * leave its patient pace and press, drag and let go at moments the recipe avoids. The fixture's
 * two shortcuts stop just before the oil and just before the flipping. Steps have to follow the
 * recipe's order, because a tool used before its turn is ignored. Positions are scene coordinates
 * with y growing upwards, and slots count from 0.
 */
#include "levels/pancake/recipe.h"
#include "support/level_test.h"

namespace tortelane::pancake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 9;
constexpr std::string_view kTap = "tap button.mp3";
constexpr std::string_view kReady = "WOW IT'S READY NOW .mp3";
constexpr std::string_view kCookBar = "pancake_MAkeBar_Front.png";
// Where a pancake comes to rest, by its slot in the pan and not by the order of plating: slot 2
// ends at {700, 541} even when it is plated first.
constexpr Vec2 kOnPlate[] = {{755, 623}, {656, 626}, {700, 541}};
constexpr Vec2 kOverJar{878, 360};

/// Pancake number `n`'s layer of that picture, as long as none has changed its z.
Sighting nth(const Player& player, std::string_view picture, int n) {
  // Filters by picture but keeps the order of the nodes, so the index is a count among equals.
  // at() throws when there are fewer than n + 1 of them, so a missing node fails the test instead
  // of being read past the end.
  std::vector<Sighting> nodes = player.nodes();
  std::erase_if(nodes, [&](const Sighting& node) { return node.picture != picture; });
  return nodes.at(n);
}

class Pancake : public LevelTest<kLevel> {
 protected:
  void playToSpray() {
    makeBatter(player);
    mix(player);
    heatPan(player);
  }
  void playToFlips() {
    playToSpray();
    sprayOil(player);
    for (const int slot : {0, 1, 2}) pourPancake(player, slot);
  }
  /// In three frames, without waiting for anything.
  void rush(const Errand& errand) {
    // Unlike runErrand(), this waits for no arrow before the press and no time after the lift, so
    // whatever the level has scheduled for later is still pending when the next gesture comes.
    player.press(errand.tool);
    whiskTo(player, errand.to);
    player.lift();
  }
};

TEST_F(Pancake, IsCookedFromTheMapToTheWheelOnTime) {
  cook(player);
  snapshot(player, "pancake-5-ready");
  expectWheelThenNextMarker(player, kLevel);

  auto bursts = player.eventsOf(Event::Type::Sound, "PARTICLE 1.mp3");
  // The indices below count from the level's first burst, so bursts heard before it began have to
  // go.
  std::erase_if(bursts, [this](const Event& burst) { return burst.t < began; });
  // Guards the indexing below: 7 batter errands and 5 mixing errands give at least 12 bursts.
  // bursts[6] is then the last batter tool, and bursts[10] the fourth mixing errand, the medium
  // bowl.
  ASSERT_GE(bursts.size(), 7u + 5) << "one for every tool of the first two scenes";
  // A row is a label, the measured time and the due time. After the opening line, due times hang
  // on an earlier event of the level and not on its start, so one late step does not push every
  // later row off as well.
  const std::tuple<std::string_view, double, double> timetable[] = {
      {"opening line", lastHeard("1 let's make a cake today.mp3"), began + 1},
      {"milk burst", bursts[0].t, lastHeard("milk pour.mp3") + 1},
      {"mixing scene", opened("cake_view_part2"), bursts[6].t + 3},
      {"egg", lastHeard("egg splat.mp3"), lastHeard("egg crack.mp3") + 0.7},
      {"pour burst", bursts[10].t, lastHeard("Mixture pour in Bowl.mp3") + 2.84},
      {"stove scene", opened("cake_inside"), lastHeard("mixer run_pancake.mp3") + 6.5},
      {"jam scene", opened("PanCake_Subview4"), lastHeard("Pan cake put in plate.mp3") + 3.5},
      {"ready", lastHeard(kReady), lastHeard("Jam spread.mp3") + 1.2},
      {"stars", lastHeard("ViewCmplt_StarParticle.mp3"), lastHeard(kReady) + 1},
      {"wheel", lastHeard("Tool Entry.mp3"), lastHeard(kReady) + 5},
  };
  for (const auto& [what, time, due] : timetable) EXPECT_NEAR(time, due, kMoment) << what;
  EXPECT_EQ(player.timesHeard("liquid drop.mp3"), 3);
  EXPECT_EQ(player.timesHeard("remove the pan cakles in the plate .mp3"), 1);
  EXPECT_EQ(player.timesHeard(kReady), 1);
  EXPECT_EQ(player.eventsOf(Event::Type::Music, "LEVEL  MUSIC.mp3").size(), 2u);
}

TEST(PancakeOrders, AnyOrderAtAnyFrameRate) {
  using Order = std::array<int, 3>;
  // The first element spells out std::pair because the list's type is deduced from it; the bare
  // braces after it convert to that type. Neither order begins with slot 0, and the two run at
  // different frame rates.
  for (const auto& [fps, order] : {std::pair{30, Order{2, 0, 1}}, {120, Order{1, 2, 0}}}) {
    SCOPED_TRACE(fps);
    Player player({.fps = fps});
    openLevel(player, kLevel);
    makeBatter(player);
    mix(player);
    heatPan(player);
    sprayOil(player);
    for (const int slot : order) {
      // The three pancakes exist from the start and are merely transparent, so opacity, not
      // presence, tells whether this slot has been poured.
      EXPECT_EQ(nth(player, "PanCake_make_1.png", slot).opacity, 0);
      pourPancake(player, slot);
      EXPECT_GT(nth(player, "PanCake_make_1.png", slot).opacity, 0);
    }
    flipPancakes(player);
    for (const int slot : order) {
      platePancake(player, slot);
      player.wait(0.4);
      // Three nodes share this picture, and the lookup has to answer for the one just plated.
      // nth() would not serve here once a z has changed.
      EXPECT_THAT(player.where("PanCake_make_1.png"), IsAt(kOnPlate[slot]));
    }
    awaitJam(player);
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    for (const int pancake : order) {
      EXPECT_EQ(nth(player, "pancake_Sauce.png", pancake).opacity, 0);
      spreadJam(player, pancake);
      EXPECT_EQ(nth(player, "pancake_Sauce.png", pancake).opacity, 255);
    }
    expectWheelThenNextMarker(player, kLevel);
  }
}

TEST_F(Pancake, AToolWaitsItsTurnAndJumpsHomeAfterAMiss) {
  player.wait(1);
  // The cocoa is third in kBatterErrands, so at the start not even its tap may sound.
  player.carry(kCocoa.tool, kCocoa.to);
  EXPECT_EQ(player.timesHeard(kTap), 0);

  for (int miss = 0; miss < 20; ++miss) {
    player.press(kMilk.tool);
    player.slideTo({420, 400});
    // While the tool is held, the arrow points to its goal and Home is hidden. After the miss the
    // tool is home at once, with no wait before the check, while the arrow and Home get 0.2 s to
    // return.
    EXPECT_TRUE(seesArrowAt(player, {171, 318}));
    EXPECT_FALSE(player.sees(kHomeButton));
    player.lift();
    EXPECT_THAT(player.where(kMilk.tool), IsAt({349, 317}));
    player.wait(0.2);
    EXPECT_TRUE(seesArrowAt(player, {322, 465}));
    EXPECT_TRUE(player.sees(kHomeButton));
  }
  const auto prompts = player.eventsOf(Event::Type::Sound, "2 pour some milk.mp3");
  ASSERT_GT(prompts.size(), 1u);
  // Each round waits just 0.2 s after its lift, yet prompts must start more than 1.15 s apart, so
  // quick misses may not each set off the voice.
  for (std::size_t i = 1; i < prompts.size(); ++i) EXPECT_GT(prompts[i].t - prompts[i - 1].t, 1.15);
}

TEST_F(Pancake, LateArrowsDoNotLeadAQuickChildAstray) {
  rush(kMilk);
  rush(kVinegar);
  // Both errands are over within a few frames, before the arrows they scheduled are due. The wait
  // lets any such arrow show itself, and it must not replace the one at the cocoa.
  player.wait(2.5);
  EXPECT_TRUE(seesArrowAt(player, {922, 477})) << "at the cocoa, not back at the vinegar";
  player.tap(kCocoa.tool);
  player.wait(1);
  EXPECT_TRUE(seesArrowAt(player, {922, 477})) << "at the cocoa, not on at the bowl";
}

TEST_F(Pancake, OilCountsSixtyMovesOverThePanInAnyNumberOfStrokes) {
  playToSpray();
  const auto stroke = [this](Vec2 at, int moves) {
    player.press(kSprayCan);
    // Alternates between two points one unit apart, so that every move really changes the finger's
    // position.
    for (int i = 0; i < moves; ++i) whiskTo(player, at + Vec2{static_cast<float>(i % 2), 0});
    player.lift();
    player.wait(0.5);
  };
  player.waitForPicture(kBobbingArrow);
  // These 70 moves are beside the pan and must count for nothing. The next 59 leave the arrow at
  // the can, and the single move after them makes 59 + 1 = 60 and sends it on.
  stroke({700, 440}, 70);
  stroke(kSprayingPoint, 59);
  EXPECT_TRUE(seesArrowAt(player, {890, 298}));
  stroke(kSprayingPoint, 1);
  EXPECT_TRUE(seesArrowAt(player, {857, 590}));
  // Heard for the two strokes over the pan and not for the one beside it.
  EXPECT_EQ(player.timesHeard("spray.mp3"), 2);

  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Gas stove sound.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(Pancake, NothingFlipsWhileTheThirdCooksAndThenOnlyInTurn) {
  playToFlips();
  const int taps = player.timesHeard(kTap);
  const double cooking = player.waitForPicture(kCookBar);
  // The bar fills at 40 percent a second, so after 1 s it should read 40, and at 2.4 s 96.
  // Stopping there leaves a little room before it is full and could no longer be found.
  while (player.now() < cooking + 2.4) {
    for (const Vec2 pancake : kInPan) player.tap(pancake);
    player.tap(kLadle);
    EXPECT_NEAR(*player.find(kCookBar)->percent, (player.now() - cooking) * 40, 2);
  }
  player.waitForPicture(kBobbingArrow);
  player.tap(kInPan[1]);
  EXPECT_EQ(player.timesHeard(kTap), taps);

  // The second pancake is tapped 2.15 s after the first, and the check comes 4.1 s later, 6.25 s
  // after the first tap. By then the second one's bar must still be up.
  player.tap(kInPan[0]);
  player.wait(2.15);
  player.tap(kInPan[1]);
  player.wait(2.1 + 2);
  EXPECT_TRUE(player.sees(kCookBar)) << "the first pancake's end does not take the second's bar";
}

TEST_F(Pancake, AHurriedFlipperKeepsItsPancakeAndStaysOneFlipper) {
  playToFlips();
  flipPancakes(player);
  player.waitForPicture(kBobbingArrow);
  player.press(kRestingFlipper);
  slideFlipperUnder(player, 0);
  player.lift();
  // A finger at {700, 300} leaves the pancake at {490, 310}. That difference of {210, -10} is what
  // the plate test below adds to aim a pancake instead of a finger.
  player.carry(kFlipper, {700, 300});
  player.wait(2);
  EXPECT_THAT(player.where(kFlipper), IsAt({610, 310}));
  EXPECT_THAT(player.where("PanCake_make_1.png"), IsAt({490, 310}));
  EXPECT_TRUE(seesArrowAt(player, {610, 260}));

  rush({kFlipper, kOverPlate});
  player.wait(1.25);
  // Takes the flipper again soon after the pancake was delivered. While it is held, the picture in
  // use must be the one on show and the resting one must not appear beside it.
  player.press({259, 184});
  player.wait(1);
  EXPECT_TRUE(player.sees(kFlipper));
  EXPECT_FALSE(player.sees(kRestingFlipper));
}

TEST_F(Pancake, ThePlateTakesAPancakeHeldOverItOrBroughtByTheFlippersTip) {
  constexpr Vec2 kPlate{693, 596};
  constexpr Vec2 kFingerFromPancake{210, -10};
  // From the plate's centre. The last is taken by the tip alone.
  constexpr Vec2 kTaken[] = {{0, 0}, {58, 58}, {-75, -75}};
  // The reach is measured along each axis, not as a radius: {58, 58} is about 82 from the centre
  // and is taken, while {62, 0} is nearer and is refused.
  constexpr Vec2 kRefused[] = {{62, 0}, {-62, 0}, {0, 62}, {0, -62}};
  playToFlips();
  flipPancakes(player);
  for (const int slot : {0, 1, 2}) {
    SCOPED_TRACE(slot);
    const auto holdAt = [&](Vec2 offset) {
      // For the offset {62, 0} the finger goes to {965, 586}, which holds the pancake at {755,
      // 596}.
      rush({kFlipper, kPlate + offset + kFingerFromPancake});
      player.wait(0.8);
      return player.where("PanCake_make_1.png");
    };
    pickUp(player, kRestingFlipper, "3-6");
    slideFlipperUnder(player, slot);
    player.lift();
    player.waitForPicture(kBobbingArrow);
    // A refused pancake stays where it was let go, still on the flipper, so one pancake serves for
    // all four refusals before it is taken. An early failure stops the test, since the later drops
    // build on it.
    for (const Vec2 offset : kRefused) ASSERT_THAT(holdAt(offset), IsAt(kPlate + offset));
    ASSERT_THAT(holdAt(kTaken[slot]), IsAt(kOnPlate[slot]));
  }
}

TEST_F(Pancake, OnlyASpoonLetGoUnusedIsPointedBackToTheJar) {
  playToFlips();
  flipPancakes(player);
  for (const int slot : {0, 1, 2}) platePancake(player, slot);
  awaitJam(player);
  spreadJam(player, 0);
  watch(player, 0.3, "pancake-4-after-a-spread");
  EXPECT_FALSE(player.sees(kBobbingArrow));
  EXPECT_FALSE(player.sees("Arrow_Hint.png")) << "it is placed by the jar, but does not blink";

  // The spoon has done its work here and is taken again before it is back. Holding it for 1.5 s
  // outlasts its return, which must not bring up an arrow.
  rush({kJar, kOverServed[1]});
  player.press(kJar);
  player.wait(1.5);
  player.lift();
  EXPECT_EQ(player.countInView(kBobbingArrow), 0) << "the spoon went back from under her finger";

  player.press(kJar);
  player.slideTo({800, 450});
  player.lift();
  player.wait(0.2);
  EXPECT_TRUE(seesArrowAt(player, kOverJar));
  EXPECT_EQ(player.countInView(kBobbingArrow), 1);

  spreadJam(player, 2);
  player.wait(0.3);
  EXPECT_FALSE(player.sees(kBobbingArrow));
}

TEST_F(Pancake, ASpoonTakenAgainBeforeItIsBackAndLetGoKeepsTheArrowAtTheJar) {
  playToFlips();
  flipPancakes(player);
  for (const int slot : {0, 1, 2}) platePancake(player, slot);
  awaitJam(player);
  // The first errand uses the spoon and the second does not. The return begun by the first must
  // neither hide the second's arrow nor add another, hence the count of exactly one.
  rush({kJar, kOverServed[0]});
  rush({kJar, {800, 450}});
  watch(player, 1.5, "pancake-4-spoon-put-back-early");
  EXPECT_TRUE(seesArrowAt(player, kOverJar));
  EXPECT_EQ(player.countInView(kBobbingArrow), 1);
}

/// Wholly within the window, give or take a rounding.
bool inWindow(const Sighting& node) {
  constexpr float kSlack = 0.01f;
  return node.box.x >= -kSlack && node.box.y >= -kSlack &&
         node.box.right() <= kDesignSize.width + kSlack &&
         node.box.top() <= kDesignSize.height + kSlack;
}

TEST_F(Pancake, ALoadedFlipperLetGoAtAnEdgeStaysInSightWithItsPancakeAndItsArrow) {
  constexpr Vec2 kCorners[] = {{2, 766}, {2, 2}, {1022, 2}, {1022, 766}, {2, 384}};
  playToFlips();
  flipPancakes(player);
  pickUp(player, kRestingFlipper, "3-6");
  slideFlipperUnder(player, 0);
  player.lift();
  player.waitForPicture(kBobbingArrow);
  for (const Vec2 corner : kCorners) {
    SCOPED_TRACE(::testing::PrintToString(corner));
    player.press(kFlipper);
    // whiskTo() converts from scene to window, so converting the corner the other way first puts
    // the finger exactly on that window point.
    whiskTo(player, player.toScene(corner));
    player.lift();
    watch(player, 0.2, fmt::format("pancake-flipper-at-{}-{}", corner.x, corner.y));
    for (const std::string_view picture :
         {kFlipper, std::string_view{"PanCake_make_1.png"}, kBobbingArrow}) {
      const std::optional<Sighting> node = player.find(picture);
      EXPECT_TRUE(node && inWindow(*node)) << picture;
      // Being inside the window is not enough: a flipper, pancake or arrow lying under Home would
      // put a way out of the level where she reaches for the tool.
      EXPECT_FALSE(node && node->box.meets(player.find(kHomeButton)->box)) << picture;
    }
    // The group keeps its layout wherever it is pushed back to: the arrow 50 below the flipper and
    // the pancake 120 to its left.
    EXPECT_TRUE(seesArrowAt(player, player.where(kFlipper) + Vec2{0, -50}));
    EXPECT_THAT(player.where("PanCake_make_1.png"), IsAt(player.where(kFlipper) + Vec2{-120, 0}));
  }
  // After all five corners the flipper must still deliver its load.
  runErrand(player, {kFlipper, kOverPlate}, "3-6-0x", 0.4);
  player.wait(0.4);
  EXPECT_THAT(player.where("PanCake_make_1.png"), IsAt(kOnPlate[0]));
  EXPECT_TRUE(player.sees(kHomeButton));
}

}  // namespace
}  // namespace tortelane::pancake
