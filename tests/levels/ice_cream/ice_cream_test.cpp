/*
 * Plays the ice cream level with a simulated player, from the milk to the toppings, and checks it
 * along the recipe, with other choices and with mistakes. The fixture adds helpers for the glass,
 * the praise and a miss with any tool; the free functions further down each play on to the moment
 * that sets off a delayed cue. Those functions build on one another, so a change in one recipe
 * step reaches many tests. Two suites take their cases from tables: one for her choices, one for
 * cues that must stay away if she has already done what they ask.
 */
#include "levels/ice_cream/recipe.h"
#include "support/level_test.h"

namespace tortelane::ice_cream {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 8;
constexpr std::string_view kTap = "tap button.mp3";
constexpr std::string_view kSwitchOff = "SWITCH OFF THE BLENDER .mp3";
constexpr std::string_view kTempting = "VERY TEMPETING .mp3";
constexpr std::string_view kRing = "Common_Indication_Round.png";
// Nothing takes a drop here, so letting go at this point is a miss, and a tap on it is a touch
// without effect.
constexpr Vec2 kNowhere{800, 200};

class IceCream : public LevelTest<kLevel> {
 protected:
  // Lets a derived fixture choose the frame rate, and leaves the defaults for the rest.
  explicit IceCream(const Player::Options& options = {}) : LevelTest(options) {}

  // Praise is known by the ending of its file name. The list keeps the order in which it was
  // heard, which the check for repeats depends on.
  std::vector<Event> praises() const {
    auto sounds = player.eventsOf(Event::Type::Sound);
    std::erase_if(sounds, [](const Event& sound) { return !sound.name.ends_with("_13.mp3"); });
    return sounds;
  }

  // Reads the picture without checking that it is there, so call it while the glass is on the
  // stage.
  float milkLevel() const { return *player.find("Icecream_Glass_Part_4.png")->percent; }

  // Takes number 1 of everything, so the juice and the dish that follow are those of fruit 1.
  void playToBlender() {
    pourMilk(player, 1);
    layFruit(player, 1);
    chop(player, 1);
    addPieces(player, 1);
  }

  // The arrow belongs to the thing that is to be taken next. While she holds it the ring shows
  // instead, and neither the arrow nor the home button is seen; after the miss all this is turned
  // round again.
  void expectMissSendsHome(std::string_view picture, Vec2 arrow) {
    SCOPED_TRACE(picture);
    player.waitForPicture(kBobbingArrow);
    player.wait(1.2);
    // Read before she takes it, as the place that it has to come back to.
    const Vec2 home = player.where(picture);
    player.press(picture);
    player.slideTo(kNowhere);
    pauseToLook(player, 0.3, fmt::format("ring-{}", picture.substr(0, picture.find('.'))));
    EXPECT_TRUE(player.sees(kRing));
    EXPECT_FALSE(player.sees(kBobbingArrow));
    EXPECT_FALSE(player.sees(kHomeButton));
    player.lift();
    player.wait(1.1);
    EXPECT_THAT(player.where(picture), IsAt(home));
    EXPECT_FALSE(player.sees(kRing));
    EXPECT_TRUE(seesArrowAt(player, arrow));
    EXPECT_TRUE(player.sees(kHomeButton));
  }
};

TEST_F(IceCream, IsMadeFromTheMapToTheWheelOnTime) {
  cook(player);
  pauseToLook(player, 1.6, "7-a-stars");
  pauseToLook(player, 5, "7-b-wheel");
  expectWheelThenNextMarker(player, kLevel);

  // The same sounds serve several steps, so the number picks out the one that is meant. For the
  // chopping, a third particle sound at 33.2 s gives 30.0 s, and the voice for the pieces is due
  // at 33.5 s.
  const double full = heard("particle 1.mp3");
  const double laid = heard("put_on_tray3.mp3");
  const double chopping = heard("particle 1.mp3", 3) - 3.2;
  const double added = heard("fruit put in glass.mp3");
  const double on = heard("switch on off.mp3");
  const double off = heard("switch on off.mp3", 2);
  const double inside = heard("put_on_tray3.mp3", 2);
  const double done = heard("Sparkle 3.mp3");
  // Either of two voices may open the decoration, so the timetable takes the one that was heard.
  // If neither came, it expects the other and fails.
  const bool toppings = player.timesHeard("TIME TO DO SOME TOPPINGS .mp3") > 0;
  const std::pair<std::string_view, double> timetable[] = {
      {"TIME TO MAKE SOME ICE CREAM.mp3", began + 1},
      {"POUR SOME MILK IN THE GLASS.mp3", began + 3.5},
      {"CHOOSE WHATEVER YOU LOVE .mp3", full + 1},
      {"KINDLY CHOP IT .mp3", laid + 0.3},
      {"ADD THE PIECES IN THE MILK .mp3", chopping + 3.5},
      {"MIX IT WELL WITH THE BLENDER .mp3", added + 2},
      {"SWITCH IT ON .mp3", added + 4},
      {kSwitchOff, on + 2.55 + 0.4},
      {"PLACE IT IN THE REFRIGERATOR .mp3", off + 0.5 + 0.8 + 0.5},
      {"oven close.mp3", inside + 0.5 + 0.4},
      {"WAIT FOR SOMETIME .mp3", inside + 2},
      {toppings ? "TIME TO DO SOME TOPPINGS .mp3" : "TIME TO GARBNISH THE ICE CREAM .mp3",
       inside + 0.5 + 6 + 0.8},
      {"ViewCmplt_StarParticle.mp3", done + 1},
      {kTempting, done + 2.5},
      {"Tool Entry.mp3", done + 5},
  };
  for (const auto& [sound, time] : timetable) {
    // One matcher stands for exactly one start, so a cue that came twice fails even if one of them
    // was on time.
    EXPECT_THAT(startsOf(sound), ElementsAre(testing::DoubleNear(time, kMoment))) << sound;
  }
}

// The map's fade lets her touches through from its first frame, but the stall takes none until it
// has popped in and set out the milk.
TEST(IceCreamFromTheMap, TakesNoCartonUntilThreeSecondsIn) {
  Player player;
  openMap(player);
  const double began = enterLevel(player, kLevel);
  // Where the first carton to come in has stood all along, unseen at first.
  constexpr Vec2 kLastCarton{551.88f, 290.05f};
  // She taps again each time the condition is asked, and the first tap sound tells that the carton
  // was taken. What comes back is that moment, which has to be 3 s after the start.
  const double taken = player.waitUntil("a carton in her hand", [&] {
    player.tap(kLastCarton);
    return player.timesHeard(kTap) > 0;
  });
  EXPECT_NEAR(taken - began, 3, kMoment);
}

// One line of choices with what should follow from them, filled by position: Order{30, 1, 1, 3, 3,
// 4, ...} is 30 frames a second, carton 1, fruit 1, knife 3, category 3 and four cuts.
struct Order {
  int fps, carton, fruit, knife;
  /// She tries every topping of this category.
  int category;
  // Each cut adds a piece, so 4 cuts leave 5 pieces.
  int cuts;
  std::string_view churn;
};

class IceCreamOrder : public testing::WithParamInterface<Order>, public IceCream {
 protected:
  // The parameter is set before the fixture is made, so the constructor can already read it.
  IceCreamOrder() : IceCream({.fps = GetParam().fps}) {}
};

TEST_P(IceCreamOrder, FollowsHerChoices) {
  const Order& order = GetParam();
  pourMilk(player, order.carton);
  layFruit(player, order.fruit);
  chop(player, order.knife);
  EXPECT_TRUE(player.sees(fmt::format("Icecream_2_Move_Knife_2_{}.png", order.knife)));
  EXPECT_EQ(player.countInView(fmt::format("Icecream_2_Cut_Fruit_{}", order.fruit)),
            order.cuts + 1);
  addPieces(player, order.fruit);
  // Counted over the whole level so far, so the other steps up to here must not make this sound.
  EXPECT_EQ(player.timesHeard("cutting.mp3"), order.cuts);
  blend(player);
  EXPECT_TRUE(player.sees(fmt::format("Juice_Glass_{}.png", order.fruit)));
  EXPECT_EQ(player.eventsOf(Event::Type::Particles, order.churn).size(), 1);
  freeze(player);
  awaitCart(player);

  for (int item = 1; item <= 10; ++item) {
    addTopping(player, order.category, item);
    EXPECT_TRUE(player.sees(onCone(order.category, item))) << item;
    snapshot(player, fmt::format("topping-{}-{:02}", order.category, item));
  }
  // Steps round the categories 1 to 3. For category 3 this one gives 1 and the next expression
  // gives 2; for category 1 they give 2 and 3. Together they are the two that she has not tried.
  addTopping(player, order.category % 3 + 1, 1);
  player.wait(3);
  EXPECT_EQ(player.timesHeard(kTempting), 0) << "the sauce that it starts with does not count";
  addTopping(player, (order.category + 1) % 3 + 1, 1);
  // A category that she has already used. One topping more must not bring the voice a second time.
  addTopping(player, order.category, 9);
  expectWheelThenNextMarker(player, kLevel);
  EXPECT_EQ(player.timesHeard(kTempting), 1);
}

INSTANTIATE_TEST_SUITE_P(Every, IceCreamOrder,
                         testing::Values(Order{30, 1, 1, 3, 3, 4, "bananaMixing.plist"},
                                         Order{60, 2, 2, 1, 2, 4, "chocolateMixing.plist"},
                                         Order{120, 3, 3, 2, 1, 3, "strawberryMixing.plist"}),
                         [](const auto& test) { return fmt::format("Fruit{}", test.param.fruit); });

TEST_F(IceCream, EveryMissSendsTheThingHomeAndEveryDropBringsTheHomeButtonBack) {
  expectMissSendsHome(carton(2), {156, 435});
  pourMilk(player, 2);
  EXPECT_TRUE(player.sees(kHomeButton));
  // She misses with fruit 1 and then lays fruit 2, so a missed choice does not bind her.
  expectMissSendsHome(fruit(1), {222, 395});
  layFruit(player, 2);
  expectMissSendsHome(knife(3), {194, 405});
  chop(player, 3);
  expectMissSendsHome(heap(2), {543, 651});
  // Carried by hand instead of with addPieces(), so that the home button is looked at right after
  // the drop.
  player.carry(heap(2), kOverMilk);
  EXPECT_TRUE(player.sees(kHomeButton));
  blend(player);
  expectMissSendsHome(kJug, {421, 505});
  EXPECT_TRUE(player.sees("Juice_Drilelr_2.png"));
}

TEST_F(IceCream, TheMilkRunsOnlyOverTheGlassAndStaysQuietAfterTheBackground) {
  awaitTurn(player, "1-a-cartons");
  startPouring(player, 1);
  player.wait(1);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Milk pour.mp3"));
  player.slideTo(kNowhere);
  const float level = milkLevel();
  // One second of pouring fills about half of the glass.
  EXPECT_NEAR(level, 52, 4);
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  player.lift();
  player.wait(1);
  // Exactly equal, not just near: no drop may be added once the carton has left the glass.
  EXPECT_EQ(milkLevel(), level);

  pourMilk(player, 3);
  EXPECT_EQ(milkLevel(), 100);
  player.background();
  // Coming back to the game may start loops again, but not the milk, which had ended before.
  player.foreground();
  player.wait(0.1);
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
}

TEST_F(IceCream, ACartonTakenWhileTheLastFliesHomeStaysInHerHand) {
  awaitTurn(player, "1-a-cartons");
  player.carry(carton(1), kNowhere);
  // No wait here: carton 1 is still flying home when she takes carton 2, and its landing must not
  // take the new one away.
  player.press(carton(2));
  player.wait(0.5);
  EXPECT_THAT(player.where("Icecream_Milk_Move_2.png"), IsAt({348.25f, 291.10f}));
  EXPECT_TRUE(player.sees(carton(1)));
}

TEST_F(IceCream, AGlassFilledUnderAStillFingerEndsTheMilkWithoutAPrompt) {
  awaitTurn(player, "1-a-cartons");
  startPouring(player, 1);
  // The finger does not move while the glass fills up. The milk still ends at 100, but no voice or
  // arrow follows.
  player.wait(3);
  EXPECT_EQ(milkLevel(), 100);
  player.lift();
  pauseToLook(player, 2.2, "1-d-filled-while-still");
  EXPECT_EQ(player.timesHeard("CHOOSE WHATEVER YOU LOVE .mp3"), 0);
  EXPECT_FALSE(player.sees(kBobbingArrow));
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  // Without the prompt the fruits are there all the same, and the level goes on.
  player.carry(fruit(2), kOverBoard);
  player.waitForSound("KINDLY CHOP IT .mp3");
}

TEST_F(IceCream, ANearlyFullGlassWillDoAndWhatIsNotThereYetTakesNoTouch) {
  awaitTurn(player, "1-a-cartons");
  startPouring(player, 1);
  // Above 95 is close enough: when she lets go, the rest is filled up to 100.
  player.waitUntil("nearly full", [&] { return milkLevel() > 95; });
  player.lift();
  EXPECT_EQ(milkLevel(), 100);

  // The fruits, the cart's items, its tabs and its arrow all lie in wait here.
  for (const Vec2 point : {Vec2{220, 270}, Vec2{384, 165}, kNextArrow, Vec2{512, 384}}) {
    // Both sounds that a touch can make are counted before and after the tap, so a thing that
    // answers too soon is noticed.
    const int presses = player.timesHeard(kTap) + player.timesHeard("Other button.mp3");
    player.tap(point);
    EXPECT_EQ(player.timesHeard(kTap) + player.timesHeard("Other button.mp3"), presses);
  }
  player.wait(2.2);
  EXPECT_EQ(player.timesHeard("CHOOSE WHATEVER YOU LOVE .mp3"), 0);
  player.carry(fruit(1), kOverBoard);
  player.waitForSound("KINDLY CHOP IT .mp3");
}

TEST_F(IceCream, TheBlenderGoesOnFromAnEarlyStopAndRemindsHerUntilHomeSilencesIt) {
  playToBlender();
  switchOn(player);
  player.wait(1.5);
  // 1.5 s of the 2.55 s that the blender needs have passed.
  player.tap(kSwitch);
  pauseToLook(player, 3, "4-d-stopped-early");
  EXPECT_THAT(player.loopsPlaying(), IsEmpty());
  EXPECT_EQ(player.find("Juice_Glass_1.png")->opacity, 150);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "an early stop is not pointed out";

  player.tap(kSwitch);
  const double on = lastHeard("Mixer run.mp3");
  // The first run still counts, so 2.55 - 1.5 = 1.05 s are left, and the voice follows 0.4 s after
  // that. If she does nothing, it comes again 6 s later.
  EXPECT_NEAR(player.waitForSound(kSwitchOff), on + 1.05 + 0.4, kMoment);
  EXPECT_NEAR(player.waitForSound(kSwitchOff), on + 1.05 + 0.4 + 6, kMoment);
  EXPECT_THAT(player.loopsPlaying(), ElementsAre("Mixer run.mp3"));
  expectHomeLeavesQuietly(player);
}

TEST_F(IceCream, AfterAPromptSwitchOffTheArrowPointsAtTheJug) {
  playToBlender();
  switchOn(player);
  // Off and straight on again, so the blender is running during the wait and the next tap switches
  // it off.
  player.tap(kSwitch);
  player.tap(kSwitch);
  player.wait(2.7);
  EXPECT_FALSE(player.sees(kBobbingArrow)) << "the colour is not full yet";
  player.tap(kSwitch);
  player.wait(3);
  EXPECT_TRUE(seesArrowAt(player, {421, 505}));
}

TEST_F(IceCream, TheDoorShutsOnAJugThatCameBeforeItHadOpened) {
  playToBlender();
  blend(player);
  // She brings the jug as soon as the freezer is seen, without waiting for its door.
  player.waitForPicture("Fridge.png");
  player.carry(kJug, {400, 420});
  player.waitForSound("WAIT FOR SOMETIME .mp3");
  EXPECT_TRUE(player.sees("Fridge_Door_4.png"));
}

// Returns the moment of the miss, from which the arrow's delay is counted.
double missWith(Player& player, std::string_view picture) {
  player.carry(picture, kNowhere);
  return player.now();
}

double missACarton(Player& player) {
  awaitTurn(player, "1-a-cartons");
  return missWith(player, carton(1));
}

double missAFruit(Player& player) {
  pourMilk(player, 1);
  awaitTurn(player, "2-a-fruits");
  return missWith(player, fruit(1));
}

double missAKnife(Player& player) {
  pourMilk(player, 1);
  layFruit(player, 1);
  awaitTurn(player, "2-b-knives");
  return missWith(player, knife(1));
}

// Returns when the dish was first seen, which is what sets its arrow off.
double bringTheDish(Player& player) {
  pourMilk(player, 1);
  layFruit(player, 1);
  chop(player, 1);
  return player.waitForPicture(heap(1));
}

/// Returns when it was switched on.
double switchTheBlenderOn(Player& player) {
  bringTheDish(player);
  addPieces(player, 1);
  switchOn(player);
  return player.now();
}

double bringTheFreezer(Player& player) {
  switchTheBlenderOn(player);
  awaitTurn(player, "4-c-blended");
  player.tap(kSwitch);
  return player.waitForPicture("Fridge.png");
}

double bringTheCart(Player& player) {
  bringTheFreezer(player);
  freeze(player);
  // The cart's coming is worked out from the jug's put sound. If that was at 60 s, the cart comes
  // at 66.5 s; the voice in the timetable is due 0.8 s later.
  return player.eventsOf(Event::Type::Sound, "put_on_tray3.mp3").back().t + 0.5 + 6;
}

/// A cue that something sets off, and that is due a while later if its step is still to do.
struct DelayedCue {
  std::string_view name;
  /// Plays from the level's start to what sets the cue off, and returns when that was.
  double (*reach)(Player&);
  /// What she does, so long after.
  double actAfter;
  void (*act)(Player&);
  /// Whether the cue comes, seen so long after.
  double lookAfter;
  // One flag for the arrow and the voice, so a case that names both expects both to come or both
  // to stay away.
  bool comes;
  std::optional<Vec2> arrow;
  // An empty voice is not checked, just as a missing arrow is not.
  std::string_view voice = {};
};

// GoogleTest finds this by its name and the type, and then shows the cue's name instead of its raw
// bytes.
void PrintTo(const DelayedCue& cue, std::ostream* out) { *out << cue.name; }

class IceCreamDelayedCue : public testing::WithParamInterface<DelayedCue>, public IceCream {};

TEST_P(IceCreamDelayedCue, ComesOnlyWhileItsStepIsStillToDo) {
  const DelayedCue& cue = GetParam();
  const double setOff = cue.reach(player);
  // Both waits aim at a moment counted from setOff, so the time that her act takes does not delay
  // the look. For CartonTakenAgain she acts at 0.25 s, the arrow would be due at 0.5 s, and the
  // look is at 0.65 s.
  player.wait(setOff + cue.actAfter - player.now());
  cue.act(player);
  player.wait(setOff + cue.lookAfter - player.now());
  snapshot(player, fmt::format("delayed-cue-{}", cue.name));
  if (cue.arrow) {
    // Compared with the flag, so the same line covers the cases where it must come. DishLeft is
    // one of these: it shows that 1.15 s is late enough to see the arrow that DishHeld and
    // DishPoured must not have.
    EXPECT_EQ(seesArrowAt(player, *cue.arrow), cue.comes);
  }
  if (!cue.voice.empty()) {
    EXPECT_EQ(player.timesHeard(cue.voice) > 0, cue.comes);
  }
}

void holdACarton(Player& player) { player.press(carton(1)); }
void holdAFruit(Player& player) { player.press(fruit(1)); }
void chopAtOnce(Player& player) { player.carry(knife(1), kOverBoard); }
void holdTheDish(Player& player) { player.press(heap(1)); }
void pourThePieces(Player& player) { player.carry(heap(1), kOverMilk); }
void touchNothing(Player& player) { player.tap(kNowhere); }
void switchOff(Player& player) { player.tap(kSwitch); }
void freezeTheJug(Player& player) { player.carry(kJug, kOverFreezer); }
void chooseASauce(Player& player) { player.tap(onCart(1, 2)); }
void turnThePage(Player& player) { player.tap(kNextArrow); }

// Each arrow is due 0.5 s after a carton or fruit goes back, 1 s after a knife goes back or the
// dish comes, 0.2 s after the freezer comes and 2 s after the cart; the voices 0.4 s after the
// colour is full and 0.5 s after the freezer comes. A thing that goes back can be taken again once
// it is home, 0.2 or 0.3 s later.
INSTANTIATE_TEST_SUITE_P(
    , IceCreamDelayedCue,
    testing::Values(
        DelayedCue{"CartonTakenAgain", missACarton, 0.25, holdACarton, 0.65, false, {{156, 435}}},
        DelayedCue{"FruitTakenAgain", missAFruit, 0.35, holdAFruit, 0.65, false, {{222, 395}}},
        DelayedCue{"KnifeTakenAgain", missAKnife, 0.35, chopAtOnce, 1.15, false, {{194, 405}}},
        DelayedCue{"DishHeld", bringTheDish, 0.35, holdTheDish, 1.15, false, {{543, 651}}},
        DelayedCue{"DishPoured", bringTheDish, 0.35, pourThePieces, 1.15, false, {{543, 651}}},
        DelayedCue{"DishLeft", bringTheDish, 0.35, touchNothing, 1.15, true, {{543, 651}}},
        DelayedCue{"BlenderSwitchedOffAtOnce",
                   switchTheBlenderOn,
                   2.6,
                   switchOff,
                   3.1,
                   false,
                   {},
                   kSwitchOff},
        DelayedCue{"JugFrozen",
                   bringTheFreezer,
                   0,
                   freezeTheJug,
                   0.65,
                   false,
                   {{421, 505}},
                   "PLACE IT IN THE REFRIGERATOR .mp3"},
        DelayedCue{"SauceChosen", bringTheCart, 0.95, chooseASauce, 2.15, false, {{206, 360}}},
        DelayedCue{"PageTurned", bringTheCart, 0.95, turnThePage, 2.15, true, {{206, 360}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(IceCream, TheCartKeepsEachPageAndOnlyTheLatestToppingLands) {
  makeIce(player, 1, 1, 1);
  // The first page is open, so there is nothing before it and the cart stays as it is.
  turnPage(player, kPreviousArrow);
  EXPECT_TRUE(player.sees(onCart(1, 1)));
  // More turns than there are pages; the cart has to stop at the last one.
  for (int turn = 0; turn < 3; ++turn) turnPage(player, kNextArrow);
  EXPECT_EQ(player.countInView("Icecream_Panel_"), 2);
  openTab(player, 2);
  EXPECT_TRUE(player.sees(onCart(2, 1)));
  openTab(player, 1);
  // The first category is still on the page where she left it, while the second opened on its own
  // first page.
  EXPECT_TRUE(player.sees(onCart(1, 10)));
  turnPage(player, kPreviousArrow);

  player.tap(onCart(1, 5));
  player.wait(0.3);
  // The fifth topping is still in flight when she takes the eighth, so just the eighth may land,
  // with a single sparkle.
  player.tap(onCart(1, 8));
  openTab(player, 3);
  EXPECT_TRUE(player.sees(onCart(1, 8))) << "the tabs are locked during a flight";
  player.wait(0.2);
  EXPECT_EQ(player.countInView("Cream_Used_Ice_1_"), 1);
  EXPECT_TRUE(player.sees(onCone(1, 8)));
  EXPECT_EQ(player.timesHeard("sparkle 1.mp3"), 1);
}

TEST_F(IceCream, PraiseWaitsForTheInvitationPausesAndNeverRepeatsItself) {
  makeIce(player, 1, 1, 1);
  const double freezerLeft = lastHeard("particle 1.mp3");
  // 120 taps with 1.1 s between them make more than two minutes, enough for a long run of praise
  // to compare.
  for (int tap = 0; tap < 120; ++tap) {
    player.tap(onCart(1, 2));
    player.wait(1.1);
  }
  const std::vector<Event> said = praises();
  // Guards front() below and makes sure that there are enough pairs for the check on repeats.
  ASSERT_GT(said.size(), 35);
  // However early she taps, praise has to wait for the voice that invites her to decorate.
  EXPECT_GE(said.front().t, freezerLeft + 5.8);
  // Starts at 1, as each praise is compared with the one before it: at least 3 s apart and not the
  // same words twice in a row.
  for (std::size_t i = 1; i < said.size(); ++i) {
    EXPECT_GE(said[i].t - said[i - 1].t, 3);
    EXPECT_NE(said[i].name, said[i - 1].name);
  }
  EXPECT_THAT(missingAssets(player), IsEmpty());
}

}  // namespace
}  // namespace tortelane::ice_cream
