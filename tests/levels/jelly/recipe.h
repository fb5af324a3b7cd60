/*
 * Drives a Player through the jelly level by pressing, dragging and waiting for pictures. Small
 * moves build up into blend, boil, fillMoulds, chill, unmould and garnish, which cook runs in that
 * order. The first four end by waiting for the next scene or backdrop, so each stage can start on
 * its own cue. Nothing is remembered between calls: the state is all in the player, and a stage
 * called out of turn waits for a cue that belongs to another.
 */
#pragma once

#include <fmt/core.h>

#include "support/fruit_chooser.h"
#include "support/garnish.h"

/// How to make a jelly. Each move waits for its cue, and returns at the touch that ends it.
namespace tortelane::jelly {

constexpr std::string_view kJug = "Ph2_p2_Jug-Front.png";
constexpr std::string_view kMilk = "Ph7_p2_milk_without_shadow.png";
constexpr std::string_view kSugarBag = "Ph7_p2_suger_without_shadow.png";
constexpr std::string_view kSugarPacket = "Ph3_p2_Sugar-packet-on-Table.png";
constexpr std::string_view kTray = "Ph7_p5_Fridge-tray.png";
constexpr std::string_view kDragArrow = "Arrow_Hint.png";

constexpr Vec2 kSwitch{469, 278};
constexpr Vec2 kJarTop{340, 620};
constexpr Vec2 kPot{500, 440};
// The stove's knob is touched at one point to light it and at another to put it out, whereas the
// juicer uses kSwitch for both.
constexpr Vec2 kStoveOn{392, 292};
constexpr Vec2 kStoveOff{438, 293};
constexpr Vec2 kHandleClosed{528, 678};
constexpr Vec2 kHandleOpen{521, 198};

enum Side { Left, Right };

inline void awaitArrow(Player& player, std::string_view shot) {
  player.waitForPicture(kBobbingArrow);
  watch(player, 0.4, shot);
}

// The juicer.

inline void placeJug(Player& player) {
  awaitArrow(player, "jelly-1-a-jug");
  player.carry(kJug, {455, 330});
}

inline void pourMilk(Player& player) {
  awaitArrow(player, "jelly-1-b-milk");
  player.carry(kMilk, kJarTop);
}

inline void sweetenJar(Player& player) {
  watch(player, 2.5, "jelly-1-c-milk-pours");
  awaitArrow(player, "jelly-1-d-sugar");
  player.carry(kSugarBag, kJarTop);
}

inline void startJuicer(Player& player) {
  watch(player, 0.6, "jelly-1-e-sugar-pours");
  awaitArrow(player, "jelly-1-f-switch");
  player.tap(kSwitch);
}

inline void blend(Player& player) {
  placeJug(player);
  pourMilk(player);
  sweetenJar(player);
  startJuicer(player);
  // The juicer ignores a tap that comes too early, and the tests hold that 2.7 seconds is too
  // early, so shortening this wait can leave it running.
  watch(player, 3.3, "jelly-1-g-running");
  player.tap(kSwitch);
  watch(player, 1.5, "jelly-1-h-blended");
  watch(player, 2, "jelly-1-i-juice-pours");
  watch(player, 2, "jelly-1-j-done");
  player.waitForScene("Phase7_P3_Jelly_View");
}

// The stove.

inline void fillPot(Player& player, int fruit) {
  awaitArrow(player, "jelly-2-a-jug");
  player.carry(fmt::format("Ph7_p3_Fruits{}_Step-1.png", fruit), kPot);
}

inline void lightStove(Player& player) {
  watch(player, 2, "jelly-2-b-pours");
  awaitArrow(player, "jelly-2-c-sugar");
  player.carry(kSugarPacket, kPot);
  watch(player, 0.5, "jelly-2-d-sugar-pours");
  awaitArrow(player, "jelly-2-e-on");
  player.tap(kStoveOn);
}

inline void boil(Player& player, int fruit) {
  fillPot(player, fruit);
  lightStove(player);
  awaitArrow(player, "jelly-2-f-boils");
  player.tap(kStoveOff);
  player.waitForScene("Ph7_p4_Jelly_View");
}

// The moulds and the refrigerator.

/// By a way over the top, clear of the other mould.
inline void fillMould(Player& player, std::string_view jug, Side side) {
  // For a jug at {880, 491} and the left mould, the finger goes up to {880, 620}, across to {320,
  // 620} and down to {320, 480}.
  const float x = side == Left ? 320 : 551;
  player.press(jug);
  player.slideTo({player.where(jug).x, 620});
  player.slideTo({x, 620});
  player.slideTo({x, 480});
  player.lift();
}

inline void fillMoulds(Player& player, int fruit, Side first) {
  awaitArrow(player, "jelly-3-a-jug");
  fillMould(player, fmt::format("Ph7_p4_Fruits{}_Step-1.png", fruit), first);
  watch(player, 1.3, "jelly-3-b-first");
  watch(player, 0.8, "jelly-3-c-between");
  // No arrow is awaited for the second jug. The two watches above, 2.1 seconds together, are all
  // that gives the first pour time to finish.
  fillMould(player, fmt::format("Ph7_p4_Fruits{}_Step-4.png", fruit), first == Left ? Right : Left);
  watch(player, 1.3, "jelly-3-d-second");
  watch(player, 2, "jelly-3-e-filled");
  player.waitForPicture("Ph7_p5_BG-i5.png");
}

inline void carryTray(Player& player, Vec2 to, std::string_view shot) {
  player.waitForPicture(kDragArrow);
  watch(player, 0.5, shot);
  player.carry(kTray, to);
}

inline void chill(Player& player) {
  awaitArrow(player, "jelly-4-a-closed");
  player.tap(kHandleClosed);
  carryTray(player, {541, 460}, "jelly-4-b-open");
  awaitArrow(player, "jelly-4-c-loaded");
  player.tap(kHandleOpen);
  watch(player, 4.5, "jelly-4-d-cooling");
  // The door stays shut until the cooling is over. These two waits make 12.1 seconds, and the
  // tests expect a tap at 11.7 to do nothing.
  watch(player, 7.6, "jelly-4-e-cooled");
  player.tap(kHandleClosed);
  carryTray(player, {545, 200}, "jelly-4-f-open-again");
  watch(player, 0.8, "jelly-4-g-out");
  player.waitForPicture("Ph7_p6_BG.png");
}

// The garnish.

constexpr Vec2 jellyOn(Side side) { return {side == Left ? 433.f : 653.f, 411}; }

inline void liftMould(Player& player, Side side) {
  // Ends 219 above the jelly. A mould let go at 560 falls back, so the height matters.
  player.carry(jellyOn(side), {jellyOn(side).x, 630});
}

inline void unmould(Player& player) {
  player.waitForPicture(kDragArrow);
  watch(player, 0.5, "jelly-5-a-upturned");
  liftMould(player, Left);
  liftMould(player, Right);
  awaitArrow(player, "jelly-5-b-panel");
}

/// Brings a tool from the panel up to a point from below, and rubs it there.
inline void use(Player& player, std::string_view tool, Vec2 at, double seconds,
                std::string_view shot) {
  player.press(tool);
  // Keeps the tool below the jellies, which sit at 411, until it is under its target. The snapshot
  // comes before the release so that the tool is still in the picture.
  player.slideTo({at.x, 250});
  player.slideTo(at);
  player.rub(at, seconds, 10);
  snapshot(player, shot);
  player.lift();
  player.wait(0.7);
}

inline void pourSyrup(Player& player, int syrup, Side side) {
  // The finger stays to the upper left of the jelly: for the left one at {433, 411} it rubs at
  // {243, 531}.
  use(player, syrupOnPanel(syrup), jellyOn(side) + Vec2{-190, 120}, 1.3, "jelly-5-c-syrup");
}

inline void sprinkle(Player& player, int shaker, Side side, double seconds = 1.2) {
  use(player, shakerOnPanel(shaker), jellyOn(side) + Vec2{-150, 80}, seconds,
      "jelly-5-d-sprinkles");
}

inline void top(Player& player, int topper, Side side) {
  player.press(fmt::format("Ph7_p6_Fruit{}-On-Panel.png", topper));
  snapshot(player, "jelly-5-e-fruit");
  player.slideTo({jellyOn(side).x + 20, 250});
  player.slideTo(jellyOn(side) + Vec2{20, 0});
  player.lift();
}

// Fruit, syrup, shaker and toppers count from 1, and the tests use 1 to 5. The two toppers must
// differ, because a fruit that lies on one jelly is gone from the panel.
struct Choices {
  int fruit = 3;
  Side firstMould = Left;
  int syrup = 2;
  int shaker = 1;
  int leftTopper = 1;
  int rightTopper = 4;
};

inline void garnish(Player& player, const Choices& choices) {
  // The plate is ready once it has syrup, sprinkles and a topper on both jellies, and the page
  // buttons are dead from then on. The toppers therefore come last, with no page to turn after
  // them.
  for (const Side side : {Left, Right}) pourSyrup(player, choices.syrup, side);
  turnPage(player, kNextPage);
  for (const Side side : {Left, Right}) sprinkle(player, choices.shaker, side);
  turnPage(player, kNextPage);
  top(player, choices.leftTopper, Left);
  top(player, choices.rightTopper, Right);
  snapshot(player, "jelly-5-f-ready");
}

/// From the level's start to its finale.
inline void cook(Player& player, const Choices& choices) {
  fruit_chooser::chooseAndQuarter(player, choices.fruit);
  blend(player);
  boil(player, choices.fruit);
  fillMoulds(player, choices.fruit, choices.firstMould);
  chill(player);
  unmould(player);
  garnish(player, choices);
}

inline void cook(Player& player) { cook(player, {}); }

}  // namespace tortelane::jelly
