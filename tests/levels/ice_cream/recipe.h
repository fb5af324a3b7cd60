#pragma once

#include <fmt/core.h>

#include "support/journey.h"

/// How to make an ice cream. Each stage is played from the touch that ended the one before, and
/// returns at the touch that ends it. Cartons, fruits, knives and toppings count from 1.
namespace tortelane::ice_cream {

// Where the finger goes: what it carries is 100 higher.
constexpr Vec2 kOverGlass{425, 510};
constexpr Vec2 kOverBoard{390, 370};
constexpr Vec2 kOverMilk{370, 520};
constexpr Vec2 kOverFreezer{260, 460};

constexpr Vec2 kSwitch{319, 589};
constexpr Vec2 kNextArrow{660, 266};
constexpr Vec2 kPreviousArrow{80, 266};
constexpr std::string_view kJug = "Glass_Part_1.png";

inline std::string carton(int n) { return fmt::format("Icecream_Milk_Button_{}.png", n); }
inline std::string fruit(int n) { return fmt::format("Icecream_2_Panel_1_{}.png", n); }
inline std::string knife(int n) { return fmt::format("Icecream_2_Panel_2_{}.png", n); }
inline std::string heap(int n) { return fmt::format("Fruit_Full_Dish_{}.png", n); }
inline std::string onCart(int category, int item) {
  return fmt::format("Icecream_Panel_{}_{}.png", category, item);
}
inline std::string onCone(int category, int item) {
  return fmt::format("Cream_Used_Ice_{}_{}.png", category, item);
}

inline void pauseToLook(Player& player, double seconds, std::string_view name) {
  watch(player, seconds, fmt::format("ice-cream-{}", name));
}

/// Waits for the arrow, and for the stall to take touches again.
inline void awaitTurn(Player& player, std::string_view name) {
  player.waitForPicture(kBobbingArrow);
  pauseToLook(player, 1.2, name);
}

/// Leaves the finger down, with the milk running.
inline void startPouring(Player& player, int cartonNumber) {
  player.press(carton(cartonNumber));
  player.slideTo(kOverGlass);
  while (!player.countInView("Iceream_Animation_")) {
    if (!player.countInView("Icecream_Milk_Move_")) throw Player::Stuck("no carton in hand");
    player.rub(kOverGlass, 0.01, 10);
    player.slideTo(kOverGlass);
  }
}

inline void pourMilk(Player& player, int cartonNumber) {
  awaitTurn(player, "1-a-cartons");
  startPouring(player, cartonNumber);
  pauseToLook(player, 1, "1-b-pouring");
  player.wait(1.1);
  player.slideTo(kOverGlass + Vec2{5, 0});
  player.lift();
}

inline void layFruit(Player& player, int fruitNumber) {
  pauseToLook(player, 0.3, "1-c-full");
  awaitTurn(player, "2-a-fruits");
  player.carry(fruit(fruitNumber), kOverBoard);
}

inline void chop(Player& player, int knifeNumber) {
  awaitTurn(player, "2-b-knives");
  player.carry(knife(knifeNumber), kOverBoard);
}

inline void addPieces(Player& player, int fruitNumber) {
  pauseToLook(player, 2.3, "2-c-chopping");
  awaitTurn(player, "3-a-dish");
  player.carry(heap(fruitNumber), kOverMilk);
}

inline void switchOn(Player& player) {
  pauseToLook(player, 0.5, "3-b-splash");
  awaitTurn(player, "4-a-blender");
  player.tap(kSwitch);
}

inline void blend(Player& player) {
  switchOn(player);
  pauseToLook(player, 1.5, "4-b-blending");
  awaitTurn(player, "4-c-blended");
  player.tap(kSwitch);
}

inline void freeze(Player& player) {
  awaitTurn(player, "5-a-freezer");
  player.carry(kJug, kOverFreezer);
}

inline void awaitCart(Player& player) {
  pauseToLook(player, 0.45, "5-b-jug-inside");
  pauseToLook(player, 3, "5-c-freezing");
  awaitTurn(player, "6-a-cone");
}

inline void openTab(Player& player, int category) {
  player.tap(Vec2{200.f * static_cast<float>(category) - 20, 165});
  player.wait(0.4);
}

inline void turnPage(Player& player, Vec2 arrow) {
  player.tap(arrow);
  player.wait(0.45);
}

/// Pages on until it is in view, and returns when it has landed.
inline void addTopping(Player& player, int category, int item) {
  openTab(player, category);
  for (int turns = 0; turns < 2 && !player.sees(onCart(category, item)); ++turns) {
    turnPage(player, kNextArrow);
  }
  player.tap(onCart(category, item));
  pauseToLook(player, 0.3, fmt::format("6-b-flying-{}", category));
  pauseToLook(player, 0.3, fmt::format("6-c-topping-{}", category));
}

inline void makeIce(Player& player, int cartonNumber, int fruitNumber, int knifeNumber) {
  pourMilk(player, cartonNumber);
  layFruit(player, fruitNumber);
  chop(player, knifeNumber);
  addPieces(player, fruitNumber);
  blend(player);
  freeze(player);
  awaitCart(player);
}

/// From the level's start to its finale.
inline void cook(Player& player) {
  makeIce(player, 1, 3, 2);
  addTopping(player, 1, 2);
  addTopping(player, 2, 7);
  addTopping(player, 3, 9);
}

}  // namespace tortelane::ice_cream
