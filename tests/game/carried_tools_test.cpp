#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "levels/cupcake/recipe.h"
#include "levels/donut/recipe.h"
#include "levels/fruit_candy/recipe.h"
#include "levels/ice_cream/recipe.h"
#include "levels/jelly/recipe.h"
#include "levels/pancake/recipe.h"
#include "levels/roll_cake/recipe.h"
#include "levels/sandwich/recipe.h"
#include "levels/smoothie/recipe.h"

namespace tortelane {
namespace {

/// A tool that she carries to its target.
struct CarriedTool {
  std::string_view name;
  int level;
  /// From the start of the level until the tool can be taken.
  std::function<void(Player&)> reach;
  /// Where she can take it.
  std::string_view atHome;
  /// What follows the finger, which may be another picture.
  std::string_view inHand;
  /// Where a finger that took it by its middle carries it to finish the step.
  Vec2 dropAt;
  /// A sound or a picture that shows the step done, for a tool that may stay in her hand when it
  /// is used. A tool that leaves her hand shows it by that alone.
  std::string_view done = {};
  /// Of several pictures of those names, the one here.
  std::optional<Vec2> at = {};
  /// It follows the finger up and down, not sideways.
  bool upright = false;
  /// Let go, it is not where it was taken, so each grip is tried afresh.
  bool takenOnce = false;
  /// Only a touch below this height takes it: the top of the panel it stands on.
  std::optional<float> takenBelow = {};
};

void PrintTo(const CarriedTool& tool, std::ostream* out) { *out << tool.name; }

Rect inScene(const Player& player, const Rect& windowBox) {
  const Vec2 low = player.toScene({windowBox.x, windowBox.y});
  const Vec2 high = player.toScene({windowBox.right(), windowBox.top()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> homeOf(const Player& player, const CarriedTool& tool) {
  if (!tool.at) {
    const std::optional<Sighting> home = player.find(tool.atHome);
    if (!home) return std::nullopt;
    Rect box = inScene(player, home->box);
    if (tool.takenBelow) box.height = std::min(box.height, *tool.takenBelow - box.y);
    return box;
  }
  // Seen or not: some are taken by a plate that is drawn clear.
  for (const Sighting& node : player.nodes()) {
    const Rect box = inScene(player, node.box);
    if (node.picture == tool.atHome && node.shown && box.holds(*tool.at)) return box;
  }
  return std::nullopt;
}

/// What is in her hand, of several the one nearest to where it should be.
std::optional<Sighting> held(const Player& player, const CarriedTool& tool, Vec2 near) {
  if (!tool.at) return player.find(tool.inHand);
  std::optional<Sighting> nearest;
  const auto away = [&](const Sighting& node) {
    return (inScene(player, node.box).centre() - near).length();
  };
  for (const Sighting& node : player.nodes()) {
    if (node.picture != tool.inHand || !node.inView()) continue;
    if (!nearest || away(node) < away(*nearest)) nearest = node;
  }
  return nearest;
}

std::optional<Vec2> heldAt(const Player& player, const CarriedTool& tool, Vec2 near) {
  const std::optional<Sighting> inHand = held(player, tool, near);
  if (!inHand) return std::nullopt;
  return inScene(player, inHand->box).centre();
}

int doneSigns(const Player& player, const CarriedTool& tool) {
  if (tool.done.empty()) return 0;
  return tool.done.ends_with(".mp3") ? player.timesHeard(tool.done) : player.countInView(tool.done);
}

bool onGlass(const Player& player, Vec2 point) {
  const Vec2 window = player.toWindow(point);
  return window.x > 1 && window.x < 1023 && window.y > 1 && window.y < 767;
}

/// Takes the tool where the finger goes down, and returns where it sits from the finger.
std::optional<Vec2> take(Player& player, const CarriedTool& tool, Vec2 grip) {
  player.press(grip);
  // It may grow as it is taken, so it is measured once it is whole.
  player.slideTo(grip + Vec2{2, 2});
  player.wait(0.6);
  // Some wobble as they are taken.
  for (int frames = 0; frames < 60; ++frames) {
    const std::optional<Sighting> inHand = held(player, tool, grip);
    if (!inHand || inHand->actions == 0) break;
    player.wait(1.0 / 60);
  }
  player.slideTo(grip);
  const std::optional<Vec2> centre = heldAt(player, tool, grip);
  if (!centre) return std::nullopt;
  return *centre - grip;
}

/// What tells that the step is done while the finger is still down, or nothing.
std::optional<std::string> finished(const Player& player, const CarriedTool& tool, int signsBefore,
                                    Vec2 finger, Vec2 offset) {
  if (doneSigns(player, tool) > signsBefore) return fmt::format("\"{}\" came", tool.done);
  const Vec2 expected = finger + offset;
  const std::optional<Vec2> centre = heldAt(player, tool, expected);
  if (!centre) return "it left her hand";
  const Vec2 off = *centre - expected;
  if ((tool.upright ? std::abs(off.y) : off.length()) > 8) {
    return fmt::format("it no longer follows the finger, {:.0f}, {:.0f} away", off.x, off.y);
  }
  return std::nullopt;
}

std::string describe(Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

/// What tells that the step was done when the finger lifted near home, or nothing: let go there, a
/// tool goes back, or leaves sight.
std::optional<std::string> usedOnRelease(const Player& player, const CarriedTool& tool,
                                         int signsBefore, const Rect& home) {
  if (doneSigns(player, tool) > signsBefore) return fmt::format("\"{}\" came", tool.done);
  const std::optional<Vec2> left = heldAt(player, tool, home.centre());
  if (left && !home.holds(*left)) return fmt::format("it stayed at {}", describe(*left));
  return std::nullopt;
}

// The batter bowl of the donut and the cupcake.

constexpr Vec2 kOverBowl{490, 500};

void awaitTool(Player& player, std::string_view picture) {
  player.waitUntil("the tool at home", [&] {
    const auto tool = player.find(picture);
    return tool && tool->actions == 1 && player.where(picture).x < 1000;
  });
}

void pour(Player& player, std::string_view picture, double seconds) {
  awaitTool(player, picture);
  player.carry(picture, kOverBowl);
  player.wait(seconds);
}

std::function<void(Player&)> bowlAfter(int poured) {
  return [poured](Player& player) {
    constexpr std::pair<std::string_view, double> kBefore[] = {
        {"ph1_p1_Flour-Packet-On-Table.png", 4.7},
        {"Ph3_p2_Sugar-packet-on-Table.png", 5.4},
        {"NewjugWithSshadow.png", 4.7},
        {"ph1_p1_Egg-brk-step-1.png", 0.8},
    };
    for (int i = 0; i < poured; ++i) pour(player, kBefore[i].first, kBefore[i].second);
  };
}

void bowlWithEgg(Player& player) {
  bowlAfter(4)(player);
  for (int taps = 0; taps < 2; ++taps) {
    player.tap(Vec2{472, 500});
    player.wait(1.2);
  }
  awaitTool(player, "ph1_p1_Mixer.png");
}

// The juicers and jars of the smoothie, the sandwich, the roll cake and the jelly.

constexpr Vec2 kOverJar{470, 550};

void sandwichPlates(Player& player) {
  sandwich::sliceBread(player, 1);
  player.waitForScene(sandwich::kKitchen);
  sandwich::awaitArrowAt(player, {128, 285});
}

void sandwichMixIns(Player& player) {
  sandwich::sliceBread(player, 1);
  sandwich::addFruit(player, 4);
}

/// The roll cake's mixer or the jelly's juicer, whichever the level goes on to.
void pastTheFruitChooser(Player& player) {
  fruit_chooser::chooseAndQuarter(player, 4);
  player.waitForPicture(kBobbingArrow);
  player.wait(0.4);
}

void smoothieJuicer(Player& player) {
  smoothie::cutFruits(player);
  player.tap("Ph2_p2_Cap-Closed.png");
  player.wait(0.2);
}

void smoothieEmptyJugs(Player& player) {
  smoothie::cutFruits(player);
  smoothie::fillJar(player, 0);
  player.waitForPicture(kBobbingArrow);
}

void smoothieFullJug(Player& player) {
  smoothie::cutFruits(player);
  smoothie::loadJuicer(player, 0);
  player.tap(smoothie::kSwitch);
  player.wait(3.1);
  player.tap(smoothie::kSwitch);
  player.wait(3.6);
  player.waitForPicture(kBobbingArrow);
}

void jellyStove(Player& player) {
  pastTheFruitChooser(player);
  jelly::blend(player);
  jelly::awaitArrow(player, "jelly-2-a-jug");
}

// The decoration of the smoothie.

void smoothieGlasses(Player& player) {
  smoothie::cutFruits(player);
  smoothie::juiceFruits(player);
  player.waitForPicture(kBobbingArrow);
}

void smoothieJugs(Player& player) {
  smoothieGlasses(player);
  smoothie::chooseGlass(player, 1);
}

void smoothieCones(Player& player) {
  smoothieGlasses(player);
  smoothie::fillGlass(player);
}

void smoothieShakers(Player& player) {
  smoothieCones(player);
  smoothie::addCream(player, 1);
}

void smoothieStraws(Player& player) {
  smoothieShakers(player);
  smoothie::shakeSprinkles(player, 1);
  turnPage(player, kNextPage);
}

void smoothieGarnish(Player& player) {
  smoothieStraws(player);
  smoothie::addStraw(player, 1);
  turnPage(player, kNextPage);
}

// The jelly's moulds and refrigerator.

constexpr Vec2 kOverPot{501, 454};

void jellyMoulds(Player& player) {
  jellyStove(player);
  jelly::boil(player, 4);
  jelly::awaitArrow(player, "jelly-3-a-jug");
}

void jellySecondMould(Player& player) {
  jellyMoulds(player);
  jelly::fillMould(player, "Ph7_p4_Fruits4_Step-1.png", jelly::Left);
  player.waitUntil("the jug", [&] {
    const auto jug = player.find("Ph7_p4_Fruits4_Step-4.png");
    return jug && jug->actions <= 1;
  });
}

/// Opens the refrigerator's door, and waits until the tray may be carried.
void openForTray(Player& player) {
  player.tap(jelly::kHandleClosed);
  player.waitForPicture(jelly::kDragArrow);
  player.wait(0.5);
}

void jellyOpenFridge(Player& player) {
  jellyMoulds(player);
  jelly::fillMoulds(player, 4, jelly::Left);
  jelly::awaitArrow(player, "jelly-4-a-closed");
  openForTray(player);
}

void jellyCooled(Player& player) {
  jellyOpenFridge(player);
  player.carry(jelly::kTray, {541, 460});
  jelly::awaitArrow(player, "jelly-4-c-loaded");
  player.tap(jelly::kHandleOpen);
  player.wait(12.1);
  openForTray(player);
}

void jellyUpturned(Player& player) {
  jellyCooled(player);
  player.carry(jelly::kTray, {545, 200});
  player.waitForPicture("Ph7_p6_BG.png");
  player.waitForPicture(jelly::kDragArrow);
  player.wait(0.5);
}

constexpr std::string_view kMould = "Ph7_p6_Flipped-Bowl.png";

// The ice cream.

void iceCreamCartons(Player& player) { ice_cream::awaitTurn(player, "1-a-cartons"); }

void iceCreamFruits(Player& player) {
  ice_cream::pourMilk(player, 1);
  ice_cream::pauseToLook(player, 0.3, "1-c-full");
  ice_cream::awaitTurn(player, "2-a-fruits");
}

std::function<void(Player&)> iceCreamKnives(int fruit) {
  return [fruit](Player& player) {
    iceCreamFruits(player);
    player.carry(ice_cream::fruit(fruit), ice_cream::kOverBoard);
    ice_cream::awaitTurn(player, "2-b-knives");
  };
}

/// The heaps of the three fruits do not all stand in the same place.
std::function<void(Player&)> iceCreamDish(int fruit) {
  return [fruit](Player& player) {
    iceCreamKnives(fruit)(player);
    player.carry(ice_cream::knife(1), ice_cream::kOverBoard);
    ice_cream::pauseToLook(player, 2.3, "2-c-chopping");
    ice_cream::awaitTurn(player, "3-a-dish");
  };
}

void iceCreamJug(Player& player) {
  iceCreamDish(1)(player);
  player.carry(ice_cream::heap(1), ice_cream::kOverMilk);
  ice_cream::blend(player);
  ice_cream::awaitTurn(player, "5-a-freezer");
}

// The fruit candy.

void candyFruits(Player& player) {
  player.waitForSound("TIME TO TAKE YOUR FAVORITE FRUITS.mp3");
  player.tap(fruit_candy::kPopup);
  player.waitForPicture(kBobbingArrow);
}

void candySticks(Player& player) { fruit_candy::chooseFruits(player, {}); }

void candyFlavours(Player& player) {
  candySticks(player);
  fruit_candy::chooseSticks(player, {});
  fruit_candy::lightStove(player);
}

void candySyrups(Player& player) { fruit_candy::cookUntilDecoration(player, {}); }

void candyShakers(Player& player) {
  candySyrups(player);
  turnPage(player, kNextPage, kQuickTurn);
}

// The sprinkle pages.

/// The top of the tool panel, 272 high, as it stands once it has risen.
constexpr float kPanelTop = 272;

void donutShakers(Player& player) {
  donut::mixBatter(player);
  donut::fillMoulds(player);
  donut::fry(player);
  donut::awaitDecoration(player);
  donut::pourSyrup(player, 2);
  turnPage(player, kNextPage, kQuickTurn);
}

void cupcakeShakers(Player& player) {
  cupcake::mixBatter(player);
  cupcake::makeCups(player);
  cupcake::bake(player);
  cupcake::iceBoth(player);
}

void sandwichShakers(Player& player) {
  sandwich::cookToGarnish(player);
  sandwich::pourSyrup(player, 1);
  turnPage(player, kNextPage);
}

void rollCakeShakers(Player& player) {
  roll_cake::cookUntilGarnish(player, {});
  roll_cake::pourSyrup(player, 1);
  turnPage(player, kNextPage);
}

void jellyShakers(Player& player) {
  fruit_chooser::chooseAndQuarter(player, 3);
  jelly::blend(player);
  jelly::boil(player, 3);
  jelly::fillMoulds(player, 3, jelly::Left);
  jelly::chill(player);
  jelly::unmould(player);
  for (const jelly::Side side : {jelly::Left, jelly::Right}) jelly::pourSyrup(player, 1, side);
  turnPage(player, kNextPage);
}

// The pancakes.

std::function<void(Player&)> batterAfter(int used) {
  return [used](Player& player) {
    for (int i = 0; i < used; ++i) {
      pancake::runErrand(player, pancake::kBatterErrands[i], fmt::format("1-{}", i + 1), 0.6);
    }
    pancake::awaitArrow(player, "tool");
  };
}

std::function<void(Player&)> mixingAfter(int done) {
  return [done](Player& player) {
    pancake::makeBatter(player);
    player.waitForScene("cake_view_part2");
    for (int i = 0; i < done; ++i) {
      pancake::runErrand(player, pancake::kMixingErrands[i], fmt::format("2-{}", i + 1), 1.5);
    }
    pancake::awaitArrow(player, "tool");
  };
}

void pancakeButter(Player& player) {
  pancake::makeBatter(player);
  pancake::mix(player);
  player.waitForScene("cake_inside");
  pancake::awaitArrow(player, "3-1");
  player.tap(pancake::kKnob);
  pancake::awaitArrow(player, "tool");
}

void pancakeLadle(Player& player) {
  pancake::makeBatter(player);
  pancake::mix(player);
  pancake::heatPan(player);
  pancake::sprayOil(player);
  pancake::awaitArrow(player, "tool");
}

void pancakeFlipper(Player& player) {
  pancakeLadle(player);
  for (const int slot : {0, 1, 2}) pancake::pourPancake(player, slot);
  pancake::flipPancakes(player);
  pancake::awaitArrow(player, "tool");
}

void pancakeLoadedFlipper(Player& player) {
  pancakeFlipper(player);
  pancake::pickUp(player, pancake::kRestingFlipper, "tool");
  pancake::slideFlipperUnder(player, 0);
  player.lift();
  player.wait(0.6);
}

void pancakeJam(Player& player) {
  pancakeFlipper(player);
  for (const int slot : {0, 1, 2}) pancake::platePancake(player, slot);
  pancake::awaitJam(player);
}

/// Where she takes a tool from the pancakes' batter or mixing errands.
CarriedTool errand(std::string_view name, std::function<void(Player&)> reach,
                   const pancake::Errand& errand, std::string_view inHand = {}) {
  return {name, 9, std::move(reach), errand.tool, inHand.empty() ? errand.tool : inHand, errand.to};
}

// Left out:
// - The ice cream's second and third fruits and knives, whose own numbers leave no room for a
//   nudge. What she carries is held 100 above the finger, and they stand on the shelf row inside
//   the width of their target, whose bottom lies about 30 above that row for a fruit (the board)
//   and about 16 above it for a knife (the fruit).
// - The pancakes' oil spray, which is never put down: sixty moves over the pan finish it.
// - The smoothie's glass served to a guest, behind a button that no touch reaches.
// - The pancakes' medium bowl. Its probe is held 100 right of and 100 above the finger, so the
//   pour begins 44 from the bowl's own place, up and to the right, and the bowl is taken on a
//   front picture centred there: only a front less than 7 wide or 5 high would leave a margin of
//   40 on a slanting nudge.
// - The jelly's sugar bag, drawn 250 high so that the arrow over it ends near its top. It stands at
//   (133, 363), is held 50 above the finger and pours once it meets the lid, which begins 310 from
//   the left and 666 from the bottom: taken at its top right corner, (212, 488), it pours once
//   carried 18 to the right and a little up.
// - The pancakes' vinegar bottle, drawn 102 high so that the arrow over it ends near its cap. Its
//   foot is at y 294, and its probe, 50 above the finger, meets the target at y 312: taken there,
//   it pours once carried 33 down.
// - The jam spoon taken again while it rests on a pancake after a spread. Where it rests lies in
//   its box, whatever its picture, and 17 to 27 from where it spreads another pancake.
// - The fruit choosers of the smoothie, the roll cake and the jelly. An icon is not carried to a
//   target: it is chosen once it is lifted over its line, and a short lift may do it.
// - The smoothie's knife. It cuts the first piece whose box it meets, and held at its home
//   (237, 396) it spans x 107 to 367. Each fruit drops at (500, 400) and tumbles as it lands: its
//   box then starts at x 392, 356, 357, 268 or 268 for fruits 1 to 5. Each half lands 100 from the
//   cut point, the left one 170 wide, so from about x 315, and she may push any piece anywhere on
//   the board, under the knife's home too.
// - The fruit candy's second, third and fourth fruits. The places that take a fruit when the
//   finger lifts start at y 199, 34 above the middles of the plates, and span x 283 to 457 and 564
//   to 738. The plates, 128 high, rise to y 229, 30 into them: plates 2 (x 241 to 409) and 4 (617
//   to 785) lie under them, and plate 3 (429 to 597) reaches 28 into one and 33 into the other.
//   So a tap on the top of any of the three lands its fruit.
// - The fruit candy's jug. Its home (38, 503) is 62 from its area (100, 290, 200, 300), which takes
//   it on the way and when the finger lifts, and its arrow's tip stands at x 136, 36 inside it.
//   The jug, 260 wide from x -40, already reaches 120 into the area.
// - The fruit candy's sugar. Its home (885, 493) is 33 from the area that takes it when the finger
//   lifts, which ends at x 852, so the packet, 104 wide, stands 19 inside it. The area that takes
//   it on the way ends at x 802, 31 from the packet's left side.
// - The fruit candy's syrup bottles. Held, a bottle turns to 248 degrees about the middle of its
//   left side, so it rises about 0.93 of its length above the finger: 199 for the 180 by 170
//   bottle. Its pour zone starts at y 385, 175 above the middle of the row of bottles, and the
//   first bottle's arrow has its tip at y 294. Even a bottle on the panel only as high as that
//   arrow allows, about 110, would want one in the hand under about 85 long for a margin of 40, and
//   the same pictures serve the garnish of the other recipes.
// - The roll cake's milk carton and sugar sachet, which stand at (155, 187) under arrows whose tips
//   are at (117, 438) and (148, 472): the carton's top must be 408 or higher and the sachet's 442
//   or higher. In her hand the carton's box holds the pour point (278, 599) from any finger at x
//   182 or more and y 326 or more, and the sachet's, which is the same picture, from x 152 and y
//   287 on. So the carton's upper right, and the right half of the sachet above y 287, pour at the
//   first move.
const CarriedTool kTools[] = {
    {"DonutFlour", 1, bowlAfter(0), "ph1_p1_Flour-Packet-On-Table.png",
     "ph1_p1_Flour-Packet-On-Table_without_shdw.png", kOverBowl},
    {"DonutSugar", 1, bowlAfter(1), "Ph3_p2_Sugar-packet-on-Table.png",
     "Ph3_p2_Sugar-packet-on-Table.png", kOverBowl},
    {"DonutWater", 1, bowlAfter(2), "NewjugWithSshadow.png", "NewJugUse.png", kOverBowl},
    {"DonutEgg", 1, bowlAfter(3), "ph1_p1_Egg-brk-step-1.png", "ph1_p1_Egg-brk-step-1_1.png",
     kOverBowl},
    {"DonutMixer", 1, bowlWithEgg, "ph1_p1_Mixer.png", "ph1_p1_Mixer.png", kOverBowl},
    {"CupcakeFlour", 4, bowlAfter(0), "ph1_p1_Flour-Packet-On-Table.png",
     "ph1_p1_Flour-Packet-On-Table_without_shdw.png", kOverBowl},
    {"CupcakeSugar", 4, bowlAfter(1), "Ph3_p2_Sugar-packet-on-Table.png",
     "Ph3_p2_Sugar-packet-on-Table_shdw.png", kOverBowl},
    {"CupcakeWater", 4, bowlAfter(2), "NewjugWithSshadow.png", "Newjug.png", kOverBowl},
    {"CupcakeEgg", 4, bowlAfter(3), "ph1_p1_Egg-brk-step-1.png", "ph1_p1_Egg-brk-step-1_shdw.png",
     kOverBowl},
    {"CupcakeMixer", 4, bowlWithEgg, "ph1_p1_Mixer.png", "ph1_p1_Mixer.png", kOverBowl},

    {"SmoothiePlate",
     2,
     smoothieJuicer,
     "Plate-On-Panel.png",
     "Plate-On-Panel_shdw.png",
     {388, 640}},
    {"SmoothieEmptyJug",
     2,
     smoothieEmptyJugs,
     jelly::kJug,
     jelly::kJug,
     smoothie::kUnderSpout,
     {},
     Vec2{590, 440}},
    {"SmoothieFullJug",
     2,
     smoothieFullJug,
     jelly::kJug,
     jelly::kJug,
     {590, 440},
     {},
     Vec2{385, 450}},
    {"SandwichPlate",
     6,
     sandwichPlates,
     "Plate-On-Panel.png",
     "Ph2_p2_Fruits_1_Part1.png",
     kOverJar,
     {},
     Vec2{137, 147}},
    {"SandwichMilk", 6, sandwichMixIns, "Ph6_p2_Items_OnPanel_1.png", "Ph6_p2_Items_OnUse_1.png",
     kOverJar},
    {"SandwichSugar", 6, sandwichMixIns, "Ph6_p2_Items_OnPanel_2.png", "Ph6_p2_Items_OnUse_2.png",
     kOverJar},
    {"SandwichChocolate", 6, sandwichMixIns, "Ph6_p2_Items_OnPanel_3.png",
     "Ph6_p2_Items_OnUse_3.png", kOverJar},
    {"SandwichIce", 6, sandwichMixIns, "Ph6_p2_Items_OnPanel_4.png", "Ph6_p2_Items_OnUse_4.png",
     kOverJar},
    {"SandwichCookies", 6, sandwichMixIns, "Ph6_p2_Items_OnPanel_5.png", "Ph6_p2_Items_OnUse_5.png",
     kOverJar},
    // It is set down just under where it is held.
    {"JellyJug", 7, pastTheFruitChooser, jelly::kJug, jelly::kJug, {455, 330}, "Ph2_put sound.mp3"},
    {"JellyMilk", 7,
     [](Player& player) {
       pastTheFruitChooser(player);
       jelly::placeJug(player);
     },
     jelly::kMilk, jelly::kMilk, jelly::kJarTop},

    {"SmoothieGlass",
     2,
     smoothieGlasses,
     "Ph2_p3_Glass-1-without_shadow.png",
     "Ph2_p3_Glass-1-without_shadow.png",
     {512, 420}},
    {"SmoothieJug",
     2,
     smoothieJugs,
     "Ph2_p3_Fruits1_Step-1.png",
     "Ph2_p3_Fruits1_Step-1.png",
     {505, 540}},
    {"SmoothieGarnishFruit",
     2,
     smoothieGarnish,
     "Ph2_p3_Fruits2-On-Panel.png",
     "Ph2_p3_Fruits2-On-Panel_shdw.png",
     {560, 540}},
    // The glasses, jug, cone, shaker, straw and fruit nearest to the glass.
    {"SmoothieSecondJug",
     2,
     smoothieJugs,
     "Ph2_p3_Fruits2_Step-1.png",
     "Ph2_p3_Fruits2_Step-1.png",
     {505, 540}},
    {"SmoothieSecondGlass",
     2,
     smoothieGlasses,
     "Ph2_p3_Glass-2-without_shadow.png",
     "Ph2_p3_Glass-2-without_shadow.png",
     {512, 420}},
    {"SmoothieMiddleGlass",
     2,
     smoothieGlasses,
     "Ph2_p3_Glass-3-without_shadow.png",
     "Ph2_p3_Glass-3-without_shadow.png",
     {512, 420}},
    {"SmoothieCone",
     2,
     smoothieCones,
     "Ph2_p3_Fruits3-Cone.png",
     "Ph2_p3_Fruits3-Cone.png",
     {510, 640}},
    {"SmoothieShaker",
     2,
     smoothieShakers,
     "Ph3_p4_Decoration_On-panel_2.png",
     "Ph3_p4_Decoration_On-hand_2.png",
     {380, 600},
     "ph1_p1_decoration sparkle.mp3"},
    {"SmoothieStraw",
     2,
     smoothieStraws,
     "Ph2_p3_Straw-3-on-panel.png",
     "Ph2_p3_Straw-3.png",
     {510, 460}},
    {"SmoothieMiddleGarnishFruit",
     2,
     smoothieGarnish,
     "Ph2_p3_Fruits3-On-Panel.png",
     "Ph2_p3_Fruits3-On-Panel_shdw.png",
     {560, 540}},

    {"JellyFullJug", 7, jellyStove, "Ph7_p3_Fruits4_Step-1.png", "Ph7_p3_Fruits4_Step-1.png",
     kOverPot},
    {"JellySugar", 7,
     [](Player& player) {
       jellyStove(player);
       jelly::fillPot(player, 4);
       player.wait(2);
       jelly::awaitArrow(player, "jelly-2-c-sugar");
     },
     jelly::kSugarPacket, "Ph3_p2_Sugar-packet-on-Hand.png", kOverPot},
    {"JellyJugToLeftMould",
     7,
     jellyMoulds,
     "Ph7_p4_Fruits4_Step-1.png",
     "Ph7_p4_Fruits4_Step-1.png",
     {320, 520}},
    {"JellyJugToRightMould",
     7,
     jellyMoulds,
     "Ph7_p4_Fruits4_Step-1.png",
     "Ph7_p4_Fruits4_Step-1.png",
     {551, 520}},
    {.name = "JellyJugToSecondMould",
     .level = 7,
     .reach = jellySecondMould,
     .atHome = "Ph7_p4_Fruits4_Step-4.png",
     .inHand = "Ph7_p4_Fruits4_Step-4.png",
     .dropAt = {551, 420},
     .takenOnce = true},
    // Carried lower than it is set in, so that its jump to its place shows.
    {"JellyTrayIn", 7, jellyOpenFridge, jelly::kTray, jelly::kTray, {541, 400}},
    {"JellyTrayOut", 7, jellyCooled, jelly::kTray, jelly::kTray, {545, 200}},
    {"JellyLeftMould", 7, jellyUpturned, kMould, kMould, {433, 630}, {}, Vec2{433, 431}, true},
    {"JellyRightMould", 7, jellyUpturned, kMould, kMould, {653, 630}, {}, Vec2{653, 432}, true},

    {"IceCreamCarton1", 8, iceCreamCartons, "Icecream_Milk_Button_1.png",
     "Icecream_Milk_Move_1.png", ice_cream::kOverGlass, "Iceream_Animation_"},
    {"IceCreamCarton2", 8, iceCreamCartons, "Icecream_Milk_Button_2.png",
     "Icecream_Milk_Move_2.png", ice_cream::kOverGlass, "Iceream_Animation_"},
    {"IceCreamCarton3", 8, iceCreamCartons, "Icecream_Milk_Button_3.png",
     "Icecream_Milk_Move_3.png", ice_cream::kOverGlass, "Iceream_Animation_"},
    {"IceCreamFruit", 8, iceCreamFruits, "Icecream_2_Panel_1_1.png", "Icecream_2_Move_2_1.png",
     ice_cream::kOverBoard},
    {"IceCreamKnife", 8, iceCreamKnives(1), "Icecream_2_Panel_2_1.png",
     "Icecream_2_Move_Knife_2_1.png", ice_cream::kOverBoard},
    {"IceCreamDish", 8, iceCreamDish(1), "Fruit_Full_Dish_1.png", "Fruit_Full_Dish_1.png",
     ice_cream::kOverMilk},
    {"IceCreamSecondDish", 8, iceCreamDish(2), "Fruit_Full_Dish_2.png", "Fruit_Full_Dish_2.png",
     ice_cream::kOverMilk},
    {"IceCreamJug", 8, iceCreamJug, ice_cream::kJug, ice_cream::kJug, ice_cream::kOverFreezer},

    // She may take a fruit by its plate or by the fruit itself.
    {"FruitCandyFirstFruit",
     3,
     candyFruits,
     "Plate-On-Panel.png",
     "Ph3_p1_Fruits_OnPlate_1_1.png",
     {371, 420},
     {},
     Vec2{137, 165}},
    {"FruitCandyLastFruit",
     3,
     candyFruits,
     "Ph3_p1_Fruits_OnPanel_5.png",
     "Ph3_p1_Fruits_OnPlate_5_1.png",
     {643, 420}},
    // The box right under the first fruit's place.
    {"FruitCandyStick", 3, candySticks, "Ph3_p1_Stick-box-2.png", "Ph3_p1_Stick-2.png", {373, 620}},
    {"FruitCandyFlavour",
     3,
     candyFlavours,
     "Ph3_p2_Flaver_On-panel_2.png",
     "Ph3_p2_Flaver_On-panel_2.png",
     {420, 600}},
    {"FruitCandyShaker",
     3,
     candyShakers,
     "Ph3_p4_Decoration_On-panel_2.png",
     "Ph3_p4_Decoration_On-hand_2.png",
     {340, 480},
     "ph1_p1_decoration sparkle.mp3"},

    // The first shaker, which stands taller than the others. Where the panel takes a pick only
    // inside its box, the lid above the panel is not taken at all.
    {.name = "DonutShaker1",
     .level = 1,
     .reach = donutShakers,
     .atHome = "Ph3_p4_Decoration_On-panel_1.png",
     .inHand = "Ph3_p4_Decoration_On-hand_1.png",
     .dropAt = {390, 480},
     .done = "ph1_p1_decoration sparkle.mp3",
     .takenBelow = kPanelTop},
    {"CupcakeShaker1", 4, cupcakeShakers, "Ph3_p4_Decoration_On-panel_1.png",
     "Ph3_p4_Decoration_On-hand_1.png", cupcake::kOverCake[0] + Vec2{-20, 110},
     "ph1_p1_decoration sparkle.mp3"},
    {"SmoothieShaker1",
     2,
     smoothieShakers,
     "Ph3_p4_Decoration_On-panel_1.png",
     "Ph3_p4_Decoration_On-hand_1.png",
     {380, 600},
     "ph1_p1_decoration sparkle.mp3"},
    {"FruitCandyShaker1",
     3,
     candyShakers,
     "Ph3_p4_Decoration_On-panel_1.png",
     "Ph3_p4_Decoration_On-hand_1.png",
     {340, 480},
     "ph1_p1_decoration sparkle.mp3"},
    {.name = "SandwichShaker1",
     .level = 6,
     .reach = sandwichShakers,
     .atHome = "Ph3_p4_Decoration_On-panel_1.png",
     .inHand = "Ph3_p4_Decoration_On-hand_1.png",
     .dropAt = {370, 420},
     .done = "ph1_p1_decoration sparkle.mp3",
     .takenBelow = kPanelTop},
    {"RollCakeShaker1",
     5,
     rollCakeShakers,
     "Ph3_p4_Decoration_On-panel_1.png",
     "Ph3_p4_Decoration_On-hand_1.png",
     {323, 500},
     "ph1_p1_decoration sparkle.mp3"},
    {"JellyShaker1", 7, jellyShakers, "Ph3_p4_Decoration_On-panel_1.png",
     "Ph3_p4_Decoration_On-hand_1.png", jelly::jellyOn(jelly::Left) + Vec2{-150, 80},
     "ph1_p1_decoration sparkle.mp3"},

    errand("PancakeMilk", batterAfter(0), pancake::kBatterErrands[0]),
    errand("PancakeCocoaBox", batterAfter(2), pancake::kBatterErrands[2]),
    errand("PancakePinkSpoon", batterAfter(3), pancake::kBatterErrands[3]),
    errand("PancakeBlueSpoon", batterAfter(4), pancake::kBatterErrands[4]),
    errand("PancakeGlassSpoon", batterAfter(5), pancake::kBatterErrands[5]),
    errand("PancakeOrangeSpoon", batterAfter(6), pancake::kBatterErrands[6]),
    errand("PancakeEgg", mixingAfter(0), pancake::kMixingErrands[0], "pancake_eggUse_1.png"),
    errand("PancakeCocoaSpoon", mixingAfter(1), pancake::kMixingErrands[1]),
    errand("PancakeFirstMixing", mixingAfter(2), pancake::kMixingErrands[2],
           "pancaskewithoutshadow_Mixer.png"),
    errand("PancakeSecondMixing", mixingAfter(4), pancake::kMixingErrands[4],
           "pancaskewithoutshadow_Mixer.png"),
    errand("PancakeButter", pancakeButter, pancake::kButter),
    {"PancakeLadle", 9, pancakeLadle, pancake::kLadle, pancake::kLadle,
     pancake::kInPan[0] + Vec2{50, 120}},
    {"PancakeFlipper", 9, pancakeFlipper, pancake::kRestingFlipper, pancake::kFlipper,
     pancake::kInPan[0] + Vec2{195, -55}},
    {.name = "PancakeLoadedFlipper",
     .level = 9,
     .reach = pancakeLoadedFlipper,
     .atHome = pancake::kFlipper,
     .inHand = pancake::kFlipper,
     .dropAt = pancake::kOverPlate,
     .takenOnce = true},
    {"PancakeJamSpoon", 9, pancakeJam, pancake::kJar, "pancake_jarSpoon.png",
     pancake::kOverServed[0]},
};

class CarriedTools : public testing::TestWithParam<CarriedTool> {};

/// Where she may take it: its middle, its corners and the middles of its sides, just inside.
std::vector<Vec2> gripsOn(const Rect& box) {
  constexpr float kInside = 0.5;
  std::vector<Vec2> grips;
  for (const float x : {box.x + kInside, box.centre().x, box.right() - kInside}) {
    for (const float y : {box.y + kInside, box.centre().y, box.top() - kInside}) {
      grips.push_back({x, y});
    }
  }
  return grips;
}

// A tool must be carried to its target: wherever on the tool she takes it, no tap and no shaky
// move of a finger's width may already use it. And carried there, it is used.
TEST_P(CarriedTools, AreUsedOnlyWhenCarried) {
  constexpr float kNudge = 40;
  const CarriedTool& tool = GetParam();
  std::optional<Player> player;
  const auto reachTool = [&] {
    player.reset();
    player.emplace();
    openLevel(*player, tool.level);
    tool.reach(*player);
    player->waitUntil("the tool", [&] { return homeOf(*player, tool).has_value(); });
    player->wait(0.5);
  };
  reachTool();
  const std::size_t grips = gripsOn(homeOf(*player, tool).value()).size();

  for (std::size_t i = 0; i < grips; ++i) {
    if (tool.takenOnce && i > 0) reachTool();
    const std::optional<Rect> home = homeOf(*player, tool);
    ASSERT_TRUE(home) << "the tool was not back after grip " << i;
    const Vec2 grip = gripsOn(*home)[i];
    if (!onGlass(*player, grip)) continue;
    const int signs = doneSigns(*player, tool);
    const std::optional<Vec2> offset = take(*player, tool, grip);
    ASSERT_TRUE(offset) << "taken at " << describe(grip) << ", it is not in her hand";
    if (const auto done = finished(*player, tool, signs, grip, *offset)) {
      FAIL() << "taken at " << describe(grip) << ", " << *done;
    }
    for (int step = 0; step < 8; ++step) {
      const double angle = step * std::numbers::pi / 4;
      const Vec2 to =
          grip +
          Vec2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))} * kNudge;
      if (!onGlass(*player, to)) continue;
      player->slideTo(to);
      player->wait(0.1);
      if (const auto done = finished(*player, tool, signs, to, *offset)) {
        FAIL() << "taken at " << describe(grip) << " and moved to " << describe(to) << ", "
               << *done;
      }
      player->slideTo(grip);
    }
    if (const auto done = finished(*player, tool, signs, grip, *offset)) {
      FAIL() << "taken at " << describe(grip) << " and moved back there, " << *done;
    }
    player->lift();
    player->wait(1.2);
    if (tool.takenOnce) continue;
    if (const auto done = usedOnRelease(*player, tool, signs, *home)) {
      FAIL() << "taken at " << describe(grip) << " and let go there, " << *done;
    }
  }

  if (tool.takenOnce) reachTool();
  const Vec2 middle = homeOf(*player, tool).value().centre();
  const int signs = doneSigns(*player, tool);
  const std::optional<Vec2> offset = take(*player, tool, middle);
  ASSERT_TRUE(offset) << "nothing was taken in its middle";
  player->slideTo(tool.dropAt);
  // Some tools must first turn to pour.
  for (int nudges = 0; nudges < 20 && !finished(*player, tool, signs, tool.dropAt, *offset);
       ++nudges) {
    player->rub(tool.dropAt, 0.05, 3);
    player->slideTo(tool.dropAt);
  }
  EXPECT_TRUE(finished(*player, tool, signs, tool.dropAt, *offset))
      << "carried to " << describe(tool.dropAt) << ", it was not used";
  player->lift();
}

INSTANTIATE_TEST_SUITE_P(, CarriedTools, testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tortelane
