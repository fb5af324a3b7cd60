/*
 * Plays the sandwich level on a Player by touch, taking the numbers of the bread, fruit, mix-ins,
 * syrup and shaker from an Order. cookOrder runs the whole chain: slicing, fruit, mix-ins, mixer,
 * frying and spreading, then syrup and sprinkles with a page turn between them. The steps share no
 * state but the Player, so each one relies on the step before it having left the game where its
 * own arrow, scene or picture can appear. The smaller steps can also be called alone, which lets a
 * test stop between two of them.
 */
#pragma once

#include <fmt/core.h>

#include <vector>

#include "support/garnish.h"
#include "support/journey.h"

/// How to make a sweet sandwich. Each part is played from its start, and returns at the touch that
/// ends it.
namespace tortelane::sandwich {

// Counts from 1 because the value is put into picture names: Ice is 4, so its icon is
// Ph6_p2_Items_OnPanel_4.png.
enum MixIn { Milk = 1, Sugar, Chocolate, Ice, Cookies };

// Bread and fruit numbers also go straight into picture names, with no check of their range: bread
// 2 asks for SAN_Bread_2_onPanel.png.
struct Order {
  int bread = 1;
  int fruit = 4;
  /// Milk or sugar, if any, must come last.
  std::vector<MixIn> mixIns{Chocolate, Milk};
  int syrup = 2;
  int shaker = 1;
};

constexpr std::string_view kKitchen = "Phase_6_Sweet_Sandwitch";
constexpr std::string_view kKnife = "knife-On-Board.png";
constexpr Vec2 kOverJar{470, 550};
constexpr Vec2 kSwitch{469, 278};
constexpr Vec2 kPan{404, 453};
constexpr std::string_view kSpoon = "Ph6_p4_Spoon-in-Bowl.png";

inline void awaitArrowAt(Player& player, Vec2 point) {
  player.waitUntil("the arrow", [&] { return seesArrowAt(player, point); });
}

inline void chooseBread(Player& player, int bread) {
  snapshot(player, "sandwich-1-a-popup");
  player.tap("Text-Popup.png");
  watch(player, 0.4, "sandwich-1-b-breads");
  const Vec2 icon = player.where(fmt::format("SAN_Bread_{}_onPanel.png", bread));
  player.carry(icon, {icon.x, 400});
}

/// Returns as the knife starts its chop.
inline void cut(Player& player, int bread, int number) {
  // The first cut goes to the whole loaf, and each later one to what the cut before it left: cut 3
  // of bread 2 aims at Bread_Left_2_2.png.
  const std::string loaf = number == 1 ? fmt::format("SAN_Bread_{}.png", bread)
                                       : fmt::format("Bread_Left_{}_{}.png", bread, number - 1);
  watch(player, 2.1, fmt::format("sandwich-1-c-before-cut-{}", number));
  player.carry(kKnife, player.where(loaf));
}

inline void sliceBread(Player& player, int bread) {
  chooseBread(player, bread);
  for (int number = 1; number <= 5; ++number) cut(player, bread, number);
}

inline void addFruit(Player& player, int fruit) {
  player.waitForScene(kKitchen);
  awaitArrowAt(player, {128, 285});
  snapshot(player, "sandwich-2-a-plates");
  player.carry(fmt::format("Ph2_p2_Fruits_{}_Part3.png", fruit), kOverJar);
  watch(player, 0.4, "sandwich-2-b-fruit");
  awaitArrowAt(player, {106, 317});
  snapshot(player, "sandwich-2-c-mix-ins");
}

inline void pickMixIn(Player& player, MixIn mixIn) {
  const std::string icon = fmt::format("Ph6_p2_Items_OnPanel_{}.png", static_cast<int>(mixIn));
  // Heights grow upwards in the scene, so this touches 40 below the icon's own point.
  player.press(player.where(icon) - Vec2{0, 40});
}

inline void addMixIn(Player& player, MixIn mixIn) {
  pickMixIn(player, mixIn);
  player.slideTo(kOverJar);
  player.lift();
  watch(player, 0.9, fmt::format("sandwich-2-d-mix-in-{}", static_cast<int>(mixIn)));
  player.wait(0.2);
}

inline void switchOn(Player& player) {
  awaitArrowAt(player, {559, 279});
  snapshot(player, "sandwich-2-e-switch");
  player.tap(kSwitch);
}

inline void runMixer(Player& player) {
  // One switch and one arrow position serve both taps. The wait after switchOn holds back the
  // second tap until the arrow shows there while the mixer runs.
  switchOn(player);
  awaitArrowAt(player, {559, 279});
  snapshot(player, "sandwich-2-f-running");
  player.tap(kSwitch);
  watch(player, 3.6, "sandwich-2-g-pouring");
}

inline void fry(Player& player) {
  awaitArrowAt(player, {866, 495});
  snapshot(player, "sandwich-3-a-plate");
  player.carry(Vec2{882, 335}, kPan);
  watch(player, 1.5, "sandwich-3-b-frying");
}

/// With the finger on the middle of each slice's face, as a child does it.
inline void spread(Player& player) {
  for (int slice = 1; slice <= 2; ++slice) {
    // The second face is 47 higher than the first, so one fixed point would not do for both
    // slices.
    const Vec2 face{511, slice == 1 ? 440.f : 487.f};
    awaitArrowAt(player, {928, 501});
    snapshot(player, fmt::format("sandwich-4-{}-a-slice", slice));
    player.press(kSpoon);
    player.slideTo(face);
    player.rub(face, 0.2);
    snapshot(player, fmt::format("sandwich-4-{}-b-spreading", slice));
    // The condition does the work here: every check rubs a little more, so the finger never rests
    // while waiting. The spoon's own picture coming back into view marks the slice as finished,
    // and only then does the finger lift.
    player.waitUntil("the spoon to go back", [&] {
      player.rub(face, 0.05);
      return player.sees(kSpoon);
    });
    player.lift();
  }
}

inline void awaitGarnish(Player& player) {
  awaitArrowAt(player, {172, 318});
  snapshot(player, "sandwich-5-a-stacked");
}

inline void pourSyrup(Player& player, int syrup) {
  constexpr Vec2 kGrip{340, 480};
  player.press(syrupOnPanel(syrup));
  player.slideTo(kGrip);
  player.rub(kGrip, 1.8, 10);
  snapshot(player, "sandwich-5-b-syrup");
  player.lift();
  player.wait(0.5);
}

inline void shakeSprinkles(Player& player, int shaker) {
  constexpr Vec2 kGrip{370, 420};
  player.press(shakerOnPanel(shaker));
  player.slideTo(kGrip);
  // The finger shakes for 7.4 + 1.2 = 8.6 in all, split in two so that the snapshot is taken with
  // the shaker still in hand.
  player.rub(kGrip, 7.4);
  snapshot(player, "sandwich-5-d-sprinkles");
  player.rub(kGrip, 1.2);
  player.lift();
  player.wait(0.5);
}

/// Until the third slice is on.
inline void stackSandwich(Player& player, const Order& order = {}) {
  // There is no wait for the garnish arrow at the end, so a test can watch what happens before it;
  // cookToGarnish adds that wait.
  sliceBread(player, order.bread);
  addFruit(player, order.fruit);
  for (const MixIn mixIn : order.mixIns) addMixIn(player, mixIn);
  runMixer(player);
  fry(player);
  spread(player);
}

inline void cookToGarnish(Player& player, const Order& order = {}) {
  stackSandwich(player, order);
  awaitGarnish(player);
}

/// From the level's start to its finale.
inline void cookOrder(Player& player, const Order& order) {
  cookToGarnish(player, order);
  pourSyrup(player, order.syrup);
  turnPage(player, kNextPage);
  snapshot(player, "sandwich-5-c-page");
  shakeSprinkles(player, order.shaker);
}

inline void cook(Player& player) { cookOrder(player, {}); }

}  // namespace tortelane::sandwich
