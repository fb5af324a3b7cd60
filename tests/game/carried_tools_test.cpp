#include <fmt/core.h>

#include <functional>

#include "levels/jelly/recipe.h"
#include "levels/roll_cake/recipe.h"
#include "levels/sandwich/recipe.h"
#include "levels/smoothie/recipe.h"

namespace tortelane {
namespace {

/// A tool that she carries to its target, and what is true of it there.
struct CarriedTool {
  std::string_view name;
  int level;
  /// From the start of the level until the tool can be taken.
  std::function<void(Player&)> reach;
  std::string_view atHome;
  /// What follows the finger, which may be another picture.
  std::string_view inHand;
  /// A rectangle that the tool's box must meet, or a point (a rectangle of no size) that it must
  /// cover.
  Rect target;
};

void PrintTo(const CarriedTool& tool, std::ostream* out) { *out << tool.name; }

Rect inScene(const Player& player, const Rect& windowBox) {
  const Vec2 low = player.toScene({windowBox.x, windowBox.y});
  const Vec2 high = player.toScene({windowBox.right(), windowBox.top()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool reaches(const Rect& box, const Rect& target) {
  return target.empty() ? box.holds({target.x, target.y}) : box.meets(target);
}

// The batter bowl of the donut and the cupcake.

constexpr Rect kIntoBowl{511, 541, 10, 10};
constexpr Rect kPouredOrCrackedIntoBowl{511, 541, 5, 5};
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
    };
    for (int i = 0; i < poured; ++i) pour(player, kBefore[i].first, kBefore[i].second);
  };
}

// The juicers of the sandwich, the roll cake and the jelly.

constexpr Rect kPourPoint{278, 599, 0, 0};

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

void jellySugarBag(Player& player) {
  pastTheFruitChooser(player);
  jelly::placeJug(player);
  jelly::pourMilk(player);
  player.wait(2.5);
  jelly::awaitArrow(player, "jelly-1-d-sugar");
}

/// The juicer's closed lid, whose box still counts while the lid stands open.
constexpr Rect kClosedLid{310, 666, 312, 90};

void jellyStove(Player& player) {
  pastTheFruitChooser(player);
  jelly::blend(player);
  jelly::awaitArrow(player, "jelly-2-a-jug");
}

void smoothieGlasses(Player& player) {
  smoothie::cutFruits(player);
  smoothie::juiceFruits(player);
  player.waitForPicture(kBobbingArrow);
}

void smoothieJugs(Player& player) {
  smoothieGlasses(player);
  smoothie::chooseGlass(player, 1);
}

void smoothieGarnish(Player& player) {
  smoothieGlasses(player);
  smoothie::fillGlass(player);
  smoothie::addCream(player, 1);
  smoothie::shakeSprinkles(player, 1);
  turnPage(player, kNextPage);
  smoothie::addStraw(player, 1);
  turnPage(player, kNextPage);
}

constexpr Rect kOverPot{501, 454, 0, 0};

void jellyMoulds(Player& player) {
  jellyStove(player);
  jelly::boil(player, 4);
  jelly::awaitArrow(player, "jelly-3-a-jug");
}

const CarriedTool kTools[] = {
    {"DonutFlour", 1, bowlAfter(0), "ph1_p1_Flour-Packet-On-Table.png",
     "ph1_p1_Flour-Packet-On-Table_without_shdw.png", kIntoBowl},
    {"DonutSugar", 1, bowlAfter(1), "Ph3_p2_Sugar-packet-on-Table.png",
     "Ph3_p2_Sugar-packet-on-Table.png", kIntoBowl},
    {"DonutWater", 1, bowlAfter(2), "NewjugWithSshadow.png", "NewJugUse.png",
     kPouredOrCrackedIntoBowl},
    {"DonutEgg", 1, bowlAfter(3), "ph1_p1_Egg-brk-step-1.png", "ph1_p1_Egg-brk-step-1_1.png",
     kPouredOrCrackedIntoBowl},
    {"CupcakeFlour", 4, bowlAfter(0), "ph1_p1_Flour-Packet-On-Table.png",
     "ph1_p1_Flour-Packet-On-Table_without_shdw.png", kIntoBowl},
    {"CupcakeSugar", 4, bowlAfter(1), "Ph3_p2_Sugar-packet-on-Table.png",
     "Ph3_p2_Sugar-packet-on-Table_shdw.png", kIntoBowl},
    {"CupcakeWater", 4, bowlAfter(2), "NewjugWithSshadow.png", "Newjug.png",
     kPouredOrCrackedIntoBowl},
    {"CupcakeEgg", 4, bowlAfter(3), "ph1_p1_Egg-brk-step-1.png", "ph1_p1_Egg-brk-step-1_shdw.png",
     kPouredOrCrackedIntoBowl},
    {"SandwichMilk", 6, sandwichMixIns, "Ph6_p2_Items_OnPanel_1.png", "Ph6_p2_Items_OnUse_1.png",
     kPourPoint},
    {"SandwichSugar", 6, sandwichMixIns, "Ph6_p2_Items_OnPanel_2.png", "Ph6_p2_Items_OnUse_2.png",
     kPourPoint},
    {"RollCakeMilk", 5, pastTheFruitChooser, "ph5_p2_paneltool1.png", "Ph6_p2_Items_OnUse_1.png",
     kPourPoint},
    {"RollCakeSugar", 5,
     [](Player& player) {
       pastTheFruitChooser(player);
       roll_cake::addIngredient(player, "a-milk");
       player.waitForPicture(kBobbingArrow);
       player.wait(0.4);
     },
     "ph5_p2_paneltool2.png", "ph5_p2_paneltool2.png", kPourPoint},
    {"SmoothiePlate",
     2,
     smoothieJuicer,
     "Plate-On-Panel.png",
     "Plate-On-Panel_shdw.png",
     {388, 684, 0, 0}},
    {"SmoothieGlass",
     2,
     smoothieGlasses,
     "Ph2_p3_Glass-1-without_shadow.png",
     "Ph2_p3_Glass-1-without_shadow.png",
     {514, 449, 0, 0}},
    {"SmoothieJug",
     2,
     smoothieJugs,
     "Ph2_p3_Fruits1_Step-1.png",
     "Ph2_p3_Fruits1_Step-1.png",
     {501, 604, 0, 0}},
    {"SmoothieGarnishFruit",
     2,
     smoothieGarnish,
     "Ph2_p3_Fruits2-On-Panel.png",
     "Ph2_p3_Fruits2-On-Panel_shdw.png",
     {562, 575, 0, 0}},
    {"JellyJug", 7, pastTheFruitChooser, jelly::kJug, jelly::kJug, {455, 377, 0, 0}},
    {"JellyMilk",
     7,
     [](Player& player) {
       pastTheFruitChooser(player);
       jelly::placeJug(player);
     },
     jelly::kMilk,
     jelly::kMilk,
     {367, 606, 0, 0}},
    {"JellySugarBag", 7, jellySugarBag, jelly::kSugarBag, jelly::kSugarBag, kClosedLid},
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
     {320, 509, 0, 0}},
    {"JellyJugToRightMould",
     7,
     jellyMoulds,
     "Ph7_p4_Fruits4_Step-1.png",
     "Ph7_p4_Fruits4_Step-1.png",
     {551, 509, 0, 0}},
};

class CarriedTools : public testing::TestWithParam<CarriedTool> {};

std::string describe(const Rect& box) {
  return fmt::format("{:.0f}, {:.0f}, {:.0f} by {:.0f}", box.x, box.y, box.width, box.height);
}

// A tool must be carried to its target: no tap or shaky touch at home may already use it, wherever
// on the tool she takes it.
TEST_P(CarriedTools, AreNotAtTheirTargetWhereTheyAreTaken) {
  const CarriedTool& tool = GetParam();
  Player player;
  openLevel(player, tool.level);
  tool.reach(player);
  player.waitForPicture(tool.atHome);
  player.wait(0.5);

  const Rect home = inScene(player, player.find(tool.atHome)->box);
  ASSERT_FALSE(reaches(home, tool.target)) << "at home, its box is " << describe(home);

  constexpr float kInside = 3;
  const Vec2 grips[] = {home.centre(),
                        {home.x + kInside, home.top() - kInside},
                        {home.right() - kInside, home.top() - kInside},
                        {home.x + kInside, home.y + kInside},
                        {home.right() - kInside, home.y + kInside}};
  for (const Vec2 grip : grips) {
    player.press(grip);
    // It may grow as it is taken, so it is measured once it is whole, after one more small move.
    player.slideTo(grip + Vec2{2, 2});
    player.wait(0.6);
    player.slideTo(grip + Vec2{4, 4});
    const std::optional<Sighting> held = player.find(tool.inHand);
    ASSERT_TRUE(held) << "nothing was taken at " << testing::PrintToString(grip);
    const Rect box = inScene(player, held->box);
    ASSERT_FALSE(reaches(box, tool.target))
        << "taken at " << testing::PrintToString(grip) << ", its box is " << describe(box);

    // Away from every target, to be sure that what was measured is in her hand.
    player.slideTo(grip + Vec2{4, -26});
    const Rect lower = inScene(player, player.find(tool.inHand).value().box);
    ASSERT_THAT(lower.centre() - box.centre(), IsNear(Vec2{0, -30}, 8))
        << "taken at " << testing::PrintToString(grip) << ", it does not follow the finger";
    player.lift();
    player.wait(1.2);
  }
}

INSTANTIATE_TEST_SUITE_P(, CarriedTools, testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tortelane
