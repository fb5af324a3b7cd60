/*
 * Plays the jelly level with a simulated finger and checks what is seen, heard and still moving
 * afterwards. One test cooks the default jelly and holds its sounds and scenes to a timetable, and
 * another repeats the cooking with different choices. The fixture's other tests begin with playTo,
 * which runs the recipe up to a stage, and then do there what the recipe does not: touch too
 * early, let go short, or work out of order. The moves and their waits come from recipe.h, so a
 * changed wait there also moves the moment at which these tests act.
 */
#include "levels/jelly/recipe.h"
#include "support/level_test.h"

namespace tortelane::jelly {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 7;
// Several tests spell this number out in picture names such as Ph7_p4_Fruits3_Step-1.png, so a new
// default in Choices means changing those names too.
constexpr int kFruit = Choices{}.fruit;
constexpr std::string_view kReady = "Ph7_p6_VERY GOOD THE JELLY IS READY NOW .mp3";
constexpr std::string_view kAddSugar = "Ph7_p2_ADD SOME SUGAR TO IT .mp3";
constexpr std::string_view kJuicerClick = "Ph2_mixer on off.mp3";
constexpr std::string_view kStoveClick = "ph3_stove on off.mp3";
constexpr std::string_view kDoorOpens = "Ph7_p5_oven open.mp3";
constexpr std::string_view kChime = "Ph7_p5_yellow, green & purple light on.mp3";

class Jelly : public LevelTest<kLevel> {
 protected:
  enum Stage { Juicer, Stove, Moulds, Refrigerator, Unmoulding, Garnish };

  // Stops where the asked stage begins, before its first cue has been waited for. playTo(Moulds)
  // chooses the fruit, blends and boils, then returns, because Moulds is not greater than Moulds.
  // The enumerators must stay in playing order for these comparisons to work.
  void playTo(Stage stage) {
    fruit_chooser::chooseAndQuarter(player, kFruit);
    if (stage > Juicer) blend(player);
    if (stage > Stove) boil(player, kFruit);
    if (stage > Moulds) fillMoulds(player, kFruit, Left);
    if (stage > Refrigerator) chill(player);
    if (stage > Unmoulding) unmould(player);
  }

  /// When its first playing was stopped, or -1.
  double cutOff(std::string_view file) const {
    // Stops are matched by the id of the first playing, not by file name, so the end of a later
    // playing is not mistaken for this one. The sound must have been heard at least once for at(0)
    // to find it; -1 means that it played and was not stopped.
    const auto stops = player.eventsOf(Event::Type::Stop);
    const EffectId id = player.eventsOf(Event::Type::Sound, file).at(0).id;
    const auto stop = std::ranges::find(stops, id, &Event::id);
    return stop == stops.end() ? -1 : stop->t;
  }

  /// Carries a thing to no purpose, and expects it back at home with its arrow.
  void expectMissSendsHome(std::string_view picture, Vec2 home, Vec2 arrow) {
    player.press(picture);
    // Straight down from home to a height of 30, as y grows upwards. The home button is expected
    // to be hidden while something is in hand and back after the release, and the thing has 0.2
    // seconds to return.
    player.slideTo({home.x, 30});
    EXPECT_FALSE(player.sees(kHomeButton)) << picture;
    player.lift();
    player.wait(0.2);
    EXPECT_THAT(player.where(picture), IsAt(home)) << picture;
    EXPECT_TRUE(seesArrowAt(player, arrow)) << picture;
    EXPECT_TRUE(player.sees(kHomeButton)) << picture;
  }
};

TEST_F(Jelly, IsCookedFromTheMapToTheWheelOnTime) {
  cook(player);
  watch(player, 1.5, "jelly-6-a-stars");
  watch(player, 1, "jelly-6-b-wheel");
  expectWheelThenNextMarker(player, kLevel);

  const double milk = heard("Ph2_lead open.mp3");
  const double sugar = heard("Ph2_lead close.mp3");
  // The second click is the one that switches the juicer off, so the rows for the juice, the
  // praise, the burst and the stove are all measured from there.
  const double blended = heard(kJuicerClick, 2);
  const double stove = opened("Phase7_P3_Jelly_View");
  const double potPour = heard("Ph7_p2_mixture pour in bowl.mp3");
  // The 0.9 taken off here is added again in the row for the door, so that prompt is due 5 seconds
  // after the second pouring sound.
  const double secondMould = heard("Ph7_p2_Mixture pour glass.mp3", 2) - 0.9;
  // Each row holds a name, the time measured and the time due, which is counted from an earlier
  // event and not from the level's start. If the lid opens at 10.0, the milk is due at 10.5, its
  // end at 13.5 and the call for sugar at 15.0. One late step therefore fails its own row without
  // dragging down those measured from other events.
  const std::tuple<std::string_view, double, double> timetable[] = {
      {"milk", heard("Ph7_p2_milk pour in jar.mp3"), milk + 0.5},
      {"milk ends", cutOff("Ph7_p2_milk pour in jar.mp3"), milk + 3.5},
      {"add sugar", heard(kAddSugar), milk + 5},
      {"switch on", heard("Ph2_SWITCH ON THE MIXER .mp3"), sugar + 2.1},
      {"switch off", heard("Ph2_SWITCH IT OFF.mp3"), heard(kJuicerClick) + 2},
      {"motor ends", cutOff("Ph2_Mixer run.mp3"), blended},
      {"juice", heard("Ph2_Mixture pour glass.mp3"), blended + 1.5},
      {"great job", heard("Ph2_GREAT JOB .mp3"), blended + 4.5},
      {"burst", heard("PARTICLE.mp3", 2), blended + 5},
      {"stove", stove, blended + 7},
      {"into the pot", heard("Ph7_p3_POUR THE MIXTURE IN THE COOKING BOWL .mp3"), stove + 2},
      {"pot is full", cutOff("Ph7_p2_mixture pour in bowl.mp3"), potPour + 3.1},
      {"gas on", heard("Ph7_p2_SWITCH ON THE GAS STOVE .mp3"),
       heard("ph1_p1_sugar pour.mp3") + 1.3},
      {"gas off", heard("Ph7_p6_SWITCH IT OFF.mp3"), heard(kStoveClick) + 2},
      {"moulds", opened("Ph7_p4_Jelly_View"), heard(kStoveClick, 2) + 2.5},
      {"open the door", heard("Ph7_p6_OPEN THE DOOR .mp3"), secondMould + 5 + 0.9},
      {"third chime", heard(kChime, 3), heard(kChime) + 4.34},
      {"stars", heard("ViewCmplt_StarParticle.mp3"), heard(kReady) + 1},
      {"wheel", heard("Tool Entry.mp3"), heard(kReady) + 3},
  };
  for (const auto& [what, time, due] : timetable) EXPECT_NEAR(time, due, kMoment) << what;
  EXPECT_EQ(cutOff("Ph2_Mixture pour glass.mp3"), -1) << "its three seconds play out";
  // The braced list needs a single element type. The literals become const char*, so kReady has to
  // be passed as data(), which works because it views a whole literal and so ends in a null.
  for (const std::string_view once :
       {"Ph7_p2_TAKE A GLASS .mp3", "Ph7_p2_POUR SOME MILK .mp3", "HEY THE MIXER IS READY .mp3",
        "Ph7_p3_POUR THE MIXTURE IN THE JELLY MOULDS .mp3",
        "Ph7_p4_PLACE THE MOULD IN THE REFRIGERATOR .mp3", "Ph7_p6_CLOSE THE DOOR .mp3",
        "Ph7_p6_TAKE OUT THE TRAY .mp3", "Ph7_p6_TIME TO GARNISH THE JELLY .mp3",
        "Ph7_p6_ADD YOUR FAVORITE SYRUP .mp3", kReady.data()}) {
    EXPECT_EQ(player.timesHeard(once), 1) << once;
  }
}

TEST(JellyChoices, EachOneReachesThePlate) {
  // Each column of numbers holds 1 to 5 once, so five playthroughs reach every fruit, syrup,
  // shaker and topper on either side. One of them runs at 120 frames a second to show that the
  // outcome does not hang on the frame rate. Every playthrough needs a new Player, hence TEST
  // without the fixture.
  const std::pair<Choices, int> playthroughs[] = {
      {{1, Right, 5, 2, 2, 3}, 30}, {{2, Left, 4, 3, 3, 5}, 120}, {{3, Right, 2, 1, 1, 4}, 30},
      {{4, Right, 1, 4, 5, 1}, 30}, {{5, Left, 3, 5, 4, 2}, 30},
  };
  for (const auto& [choices, fps] : playthroughs) {
    SCOPED_TRACE(choices.fruit);
    Player player({.fps = fps});
    openLevel(player, kLevel);
    cook(player, choices);
    EXPECT_EQ(player.countInView(fmt::format("Ph7_p6_Fruits{}-Jelly", choices.fruit)), 2);
    EXPECT_EQ(player.countInView(fmt::format("Ph7_p6_Fruits{}-Left-Cream", choices.syrup)), 2);
    EXPECT_GE(player.countInView(fmt::format("Ph2_p3_Bottle_Pills_{}", choices.shaker)), 4);
    // The pictures' names do not tell the side, so the two toppers are told apart by their x.
    EXPECT_LT(player.where(fmt::format("Ph7_p6_Fruit{}-jelly.png", choices.leftTopper)).x,
              player.where(fmt::format("Ph7_p6_Fruit{}-jelly.png", choices.rightTopper)).x);
    expectWheelThenNextMarker(player, kLevel);
  }
}

TEST_F(Jelly, HomeSilencesTheMilk) {
  playTo(Juicer);
  placeJug(player);
  pourMilk(player);
  player.wait(1);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Ph7_p2_milk pour in jar.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(Jelly, MissesGoHomeAPickCutsThePromptAndHomeSilencesTheJuicer) {
  playTo(Juicer);
  // This tap comes before there is a jug. The single click counted at the end of the test shows
  // that it did nothing.
  player.tap(kSwitch);
  expectMissSendsHome(kJug, {133, 329}, {149, 461});
  placeJug(player);
  player.wait(1.5);
  expectMissSendsHome(kMilk, {133, 344}, {138, 524});
  pourMilk(player);
  player.waitForSound(kAddSugar);
  player.wait(0.6);
  expectMissSendsHome(kSugarBag, {133, 363}, {121, 554});
  // The bag was pressed 0.6 seconds after the prompt began, and the press is what must cut it: a
  // prompt heard at 20.0 has to stop at 20.6.
  EXPECT_NEAR(cutOff(kAddSugar), heard(kAddSugar) + 0.6, kMoment);

  player.carry(kSugarBag, kJarTop);
  startJuicer(player);
  // Too soon to switch off: the motor's loop must go on and the click count stay at 1. The recipe
  // waits 3.3 seconds before the same tap.
  player.wait(2.7);
  player.tap(kSwitch);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Ph2_Mixer run.mp3"));
  EXPECT_EQ(player.timesHeard(kJuicerClick), 1);
  expectHomeLeavesQuietly(player);
}

TEST_F(Jelly, TheStoveKeepsItsOrderAndHomeSilencesTheBoil) {
  playTo(Stove);
  player.wait(1.5);
  // The gas is tried with the pot still empty. Together with the early tap on kStoveOff further
  // down, it must leave the click count at 1, the one click being lightStove's.
  player.tap(kStoveOn);
  expectMissSendsHome("Ph7_p3_Fruits3_Step-1.png", {194, 474}, {203, 539});
  fillPot(player, kFruit);
  // Caught at the window's edge, on its way in.
  player.waitUntil("the sugar", [&] {
    return player.sees(kSugarPacket) && player.where(kSugarPacket).x < 1140;
  });
  // Home is the packet's resting place on the table, not the spot at the edge where it was caught.
  expectMissSendsHome(kSugarPacket, {885, 390}, {893, 582});

  lightStove(player);
  player.wait(1.8);
  player.tap(kStoveOff);
  EXPECT_EQ(player.timesHeard(kStoveClick), 1);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Ph7_p2_Boiling mixture.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(Jelly, ATouchNearTheSugarTakesItOrWobblesTheKetchupNeverBoth) {
  constexpr std::string_view kInHand = "Ph3_p2_Sugar-packet-on-Hand.png";
  constexpr std::string_view kKetchup = "Ph3_p2_Ketchup.png";
  playTo(Stove);
  fillPot(player, kFruit);
  awaitArrow(player, "jelly-2-c-sugar");
  struct Case {
    Vec2 at;
    bool takesSugar, wobblesKetchup;
  };
  // The packet's box ends left of the bottle's, so each point acts on one of them.
  for (const auto [at, takesSugar, wobblesKetchup] :
       {Case{{960, 500}, false, true}, Case{{930, 500}, true, false}, Case{{950, 470}, false, true},
        Case{{935, 515}, true, false}}) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    player.press(at);
    EXPECT_EQ(player.sees(kInHand), takesSugar);
    EXPECT_EQ(player.find(kKetchup)->actions > 0, wobblesKetchup);
    player.lift();
    // The wobble has to be over before the next point is tried. The first touch sets the ketchup
    // moving, and the second expects it to be still.
    player.wait(1.5);
  }
}

TEST_F(Jelly, AMouldIsFilledOnlyOnce) {
  playTo(Moulds);
  player.wait(1.5);
  expectMissSendsHome("Ph7_p4_Fruits3_Step-1.png", {880, 491}, {848, 599});
  fillMould(player, "Ph7_p4_Fruits3_Step-1.png", Right);
  player.wait(2.1);
  // The second jug goes to the mould that is already full. It must pour nothing, so one juice
  // picture remains, and return to the place at {880, 491} that the first jug also had.
  fillMould(player, "Ph7_p4_Fruits3_Step-4.png", Right);
  player.wait(6);
  EXPECT_EQ(player.countInView("Ph7_p5_Fruits3-juice"), 1);
  EXPECT_THAT(player.where("Ph7_p4_Fruits3_Step-4.png"), IsAt({880, 491}));
}

TEST_F(Jelly, AQuickChildGetsNoStaleHintsAndTheDoorStaysShutWhileItCools) {
  playTo(Refrigerator);
  // Opened at once, before the arrow and the spoken prompt are due. The wait of 2.5 seconds gives
  // both time to appear wrongly.
  player.tap(kHandleClosed);
  player.wait(2.5);
  EXPECT_FALSE(player.sees(kBobbingArrow));
  EXPECT_EQ(player.timesHeard("Ph7_p6_OPEN THE DOOR .mp3"), 0);
  player.carry(kTray, {900, 100});
  EXPECT_THAT(player.where(kTray), IsAt({545, 208}));
  player.carry(kTray, {541, 460});
  player.tap(kHandleOpen);
  player.wait(6);
  EXPECT_FALSE(player.sees(kBobbingArrow));
  EXPECT_EQ(player.timesHeard("Ph7_p6_CLOSE THE DOOR .mp3"), 0);
  EXPECT_TRUE(player.sees("Ph7_p5_Blue-Light-on.png"));

  // With the 6 seconds above, this makes 11.7 since the door was shut, and the tap must not open
  // it. After 0.4 more it is 12.1, the same time that chill waits as 4.5 and 7.6, and the next tap
  // does open it.
  player.wait(5.7);
  player.tap(kHandleClosed);
  EXPECT_EQ(player.timesHeard(kDoorOpens), 1);
  player.wait(0.4);
  player.tap(kHandleClosed);
  player.wait(1.7);
  EXPECT_FALSE(player.sees("Ph7_p5_Yellow-Light-on.png"));
  player.carry(kTray, {900, 600});
  EXPECT_THAT(player.where(kTray), IsAt({541, 511}));
  player.carry(kTray, {545, 200});

  player.waitForPicture("Ph7_p6_BG.png");
  liftMould(player, Left);
  // The left mould was lifted before the hint came, so no hint may follow. The panel stays away
  // too, as the right mould is still in place.
  player.wait(3);
  EXPECT_FALSE(player.sees(kDragArrow));
  EXPECT_FALSE(player.sees("Panel-Ipad.png"));
}

TEST_F(Jelly, AMouldLetGoShortFallsBackWithItsJellyShownAndNoNewHint) {
  playTo(Unmoulding);
  player.waitForPicture(kDragArrow);
  player.press(jellyOn(Right));
  EXPECT_EQ(player.countInView(fmt::format("Ph7_p6_Fruits{}-Jelly", kFruit)), 1);
  EXPECT_FALSE(player.sees(kDragArrow));
  // A height of 560 is too low to take the mould off, while liftMould goes to 630. The bowl drops
  // back, but the hint that the press removed does not return.
  player.slideTo({jellyOn(Right).x, 560});
  player.lift();
  EXPECT_THAT(player.where("Ph7_p6_Flipped-Bowl.png"), IsAt({jellyOn(Right).x, 431}));
  player.wait(3);
  EXPECT_FALSE(player.sees(kDragArrow));

  liftMould(player, Right);
  EXPECT_FALSE(player.sees("Panel-Ipad.png"));
  liftMould(player, Left);
  awaitArrow(player, "jelly-5-b-panel");
}

TEST(JellyMoulds, AHintThatComesWhileAMouldIsHeldStaysWhileItsMouldIsThere) {
  struct Case {
    Side held;
    float to;
    bool hintStays;
  };
  // The hint shows how to lift the left mould.
  for (const auto [held, to, hintStays] : {Case{Left, 560, true}, Case{Right, 560, true},
                                           Case{Right, 630, true}, Case{Left, 630, false}}) {
    SCOPED_TRACE(testing::Message() << (held == Left ? "left" : "right") << " to " << to);
    Player player;
    openLevel(player, kLevel);
    fruit_chooser::chooseAndQuarter(player, kFruit);
    blend(player);
    boil(player, kFruit);
    fillMoulds(player, kFruit, Left);
    chill(player);
    // The hint must come while the mould is in hand, so the test means nothing if it is already
    // there at the press.
    ASSERT_FALSE(player.sees(kDragArrow));
    player.press(jellyOn(held));
    player.slideTo({jellyOn(held).x, 520});
    player.waitForPicture(kDragArrow);
    player.slideTo({jellyOn(held).x, to});
    player.lift();
    player.wait(0.5);
    EXPECT_EQ(player.sees(kDragArrow), hintStays);
  }
}

TEST_F(Jelly, TheNextButtonPulsesOnlyFromAPourOnceBothCoatsHaveSet) {
  playTo(Garnish);
  for (const Side side : {Left, Right}) {
    // Zero seconds of rubbing makes this a mere dab, enough to coat a jelly but over before the
    // coat has set. The button must therefore stay still until a later pour, here with another
    // syrup on the left jelly, finds both coats ready.
    use(player, "Ph3_p4_Syrup_On-panel_1.png", jellyOn(side) + Vec2{-190, 120}, 0, "jelly-dab");
  }
  ASSERT_EQ(player.countInView("Ph7_p6_Fruits1-Left-Cream"), 2);
  player.wait(2);
  EXPECT_EQ(player.find(kNextPage)->actions, 0) << "letting go is no pour";

  use(player, "Ph3_p4_Syrup_On-panel_2.png", jellyOn(Left) + Vec2{-190, 120}, 0, "jelly-dab");
  EXPECT_GT(player.find(kNextPage)->actions, 0) << "it pulses";
}

TEST_F(Jelly, ANextButtonPressedAsItGrowsStillReachesItsSize) {
  playTo(Unmoulding);
  liftMould(player, Left);
  liftMould(player, Right);
  player.waitUntil("the button", [&] { return player.sees(kNextPage); });
  // The tap lands as soon as the button is in view, while it is still growing. Its width is
  // compared with the other arrow's a second later, to show that the press did not freeze it at a
  // smaller size.
  player.tap(kNextPage);
  player.wait(1);
  ASSERT_TRUE(player.sees("Ph3_p4_Decoration_On-panel_1.png"));
  EXPECT_NEAR(player.find(kNextPage)->box.width, player.find(kPreviousPage)->box.width, 0.1);
}

TEST_F(Jelly, TheGarnishComesInAnyOrderAndOnceItIsReadyThePageButtonsDoNothing) {
  playTo(Garnish);
  // This tap and the turn after it must move on by one page in all, since sprinkle needs the
  // shakers, which come straight after the syrups.
  player.tap(kNextPage);
  turnPage(player, kNextPage);
  sprinkle(player, 2, Left, 5);
  // Five seconds of shaking still leave exactly six pills, so there is an upper limit. A second
  // shaker can add its own to the same jelly.
  EXPECT_EQ(player.countInView("Ph2_p3_Bottle_Pills_2"), 6);
  sprinkle(player, 3, Left, 0.2);
  EXPECT_GT(player.countInView("Ph2_p3_Bottle_Pills_3"), 0);

  turnPage(player, kNextPage);
  top(player, 1, Left);
  EXPECT_FALSE(player.sees("Ph7_p6_Fruit1-On-Panel.png"));
  // A second topper on the same jelly sends the first back to its place on the panel, from where
  // it can be used on the right.
  top(player, 2, Left);
  EXPECT_THAT(player.where("Ph7_p6_Fruit1-On-Panel.png"), IsAt({165, 150}));
  top(player, 1, Right);
  turnPage(player, kPreviousPage);
  turnPage(player, kPreviousPage);
  EXPECT_EQ(player.timesHeard(kReady), 0);

  // Syrup was the one kind of garnish still lacking, so this pour completes the plate even though
  // the sprinkles went on the left jelly alone. The bottle vanishes from the hand at that moment.
  player.carry("Ph3_p4_Syrup_On-panel_3.png", {460, 450});
  ASSERT_EQ(player.timesHeard(kReady), 1);
  EXPECT_FALSE(player.sees("Ph3_p4_Syrup_On-hand_3.png"));
  // Counted here because the earlier page turns may have sounded too; what matters is that the tap
  // below adds nothing.
  const int taps = player.timesHeard("Ph2_tap button.mp3");
  player.tap(kNextPage);
  player.wait(0.5);
  EXPECT_TRUE(player.sees("Ph3_p4_Syrup_On-panel_1.png"));
  EXPECT_FALSE(player.sees("Ph3_p4_Decoration_On-panel_1.png"));
  EXPECT_EQ(player.timesHeard("Ph2_tap button.mp3"), taps);
  EXPECT_TRUE(player.sees(kHomeButton));
  expectWheelThenNextMarker(player, kLevel);
}

}  // namespace
}  // namespace tortelane::jelly
