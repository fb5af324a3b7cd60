/*
 * Plays the roll cake level from choosing the fruit to the last sprinkles. The steps wait for an
 * arrow, a voice or a picture before they touch anything, and the longer pauses let an animation
 * run out while pictures are taken. The parts rely on each other's end state, so they have to run
 * in the order that the cookUntil functions and cook() give them. The fruit chosen first also
 * decides which picture shows that the jam is even.
 */
#pragma once

#include <fmt/core.h>

#include "support/fruit_chooser.h"
#include "support/garnish.h"

/// How to make a roll cake. Each part is played from its start, and returns at the touch that ends
/// it.
namespace tortelane::roll_cake {

enum Side { Left, Right };

// The defaults are what cook(player) makes. Fruits, syrups and shakers are numbered from 1 to 5.
struct Order {
  int fruit = 4;
  Side firstCut = Left;
  int syrup = 2;
  int shaker = 1;
};

/// The arrow that shows a swipe, or blinks at a button.
constexpr std::string_view kSwipeArrow = "Arrow_Hint.png";

inline void look(Player& player, double wait, std::string_view what) {
  watch(player, wait, fmt::format("roll-{}", what));
}

inline void await(Player& player, std::string_view hint, std::string_view what) {
  player.waitForPicture(hint);
  look(player, 0.4, what);
}

// A positive rise goes up the screen and a negative one down.
inline void swipe(Player& player, Vec2 from, float rise) {
  player.carry(from, from + Vec2{0, rise});
}

// Milk and sugar stand here one after the other, so one point serves for both.
constexpr Vec2 kIngredient{155, 280};
constexpr Vec2 kSwitch{469, 278};

inline void addIngredient(Player& player, std::string_view name) {
  await(player, kBobbingArrow, fmt::format("2-{}-1", name));
  player.press(kIngredient);
  look(player, 0.2, fmt::format("2-{}-2", name));
  player.slideTo({280, 500});
  player.lift();
  look(player, 0.9, fmt::format("2-{}-3", name));
}

inline void startJuicer(Player& player) {
  addIngredient(player, "a-milk");
  addIngredient(player, "b-sugar");
  player.waitForPicture("Ph2_p2_Cap-Closed.png");
  // The closed cap shows that the sugar is in; the switch does nothing before its turn.
  look(player, 0.1, "2-c-full");
  player.tap(kSwitch);
}

inline void makeJam(Player& player) {
  startJuicer(player);
  await(player, kBobbingArrow, "2-d-blended");
  player.tap(kSwitch);
  look(player, 3.5, "2-e-pouring");
  look(player, 3.2, "2-f-poured");
}

constexpr Vec2 kSheet{503, 306};
constexpr Vec2 kJamBowl{929, 379};

inline void flatten(Player& player) {
  player.waitForSound("ph5_TIME TO MAKE THE ROLL .mp3");
  for (int stroke = 1; stroke <= 4; ++stroke) {
    await(player, kSwipeArrow, fmt::format("3-a-pin-{}", stroke));
    // Odd strokes push the pin up from 261 to 361 and even ones pull it down from 510 to 410, each
    // after its own arrow.
    stroke % 2 == 1 ? swipe(player, {512, 261}, 100) : swipe(player, {512, 510}, -100);
  }
  await(player, kBobbingArrow, "3-b-flat");
}

inline void spreadJam(Player& player, int fruit) {
  player.tap(kJamBowl);
  await(player, kSwipeArrow, "3-c-jam");
  player.press(kSheet);
  player.rub(kSheet, 1.5, 100);
  look(player, 0, "3-d-rubbing");
  // The condition does the rubbing itself, so every check moves the jam a little further until the
  // sheet of this fruit appears.
  player.waitUntil("even jam", [&] {
    player.rub(kSheet, 0.2, 100);
    return player.sees(fmt::format("ph5_p3_Fruit_{}_Rollani_1.png", fruit));
  });
  player.lift();
  look(player, 4, "3-e-spread");
}

inline void makeRoll(Player& player, int fruit) {
  flatten(player);
  spreadJam(player, fruit);
  swipe(player, {512, 241}, 100);
  look(player, 0.6, "3-f-rolling");
  look(player, 1.2, "3-g-rolled");
}

constexpr std::string_view kOvenButton = "CupCakeOvenBTNStart.png";

inline void bake(Player& player) {
  player.waitForSound("ph5_TIME TO BAKE THE ROLL .mp3");
  look(player, 0, "4-a-oven");
  // The voice asking for the door is due 2.02 s after this scene's first line, so the tap follows
  // just behind it.
  player.wait(2.1);
  player.tap(kOvenButton);
  await(player, kSwipeArrow, "4-b-tray");
  swipe(player, {512, 285}, 100);
  look(player, 3.1, "4-c-loaded");
  // The button has three uses in turn: it opened the oven above, starts it here, and stops it once
  // the red light has come on.
  player.tap(kOvenButton);
  player.waitForPicture("ph4_p3_Red-Light-On.png");
  look(player, 1.5, "4-d-baked");
  player.tap(kOvenButton);
  look(player, 4.2, "4-e-out");
}

constexpr std::string_view kKnife = "ph5_p5_knife-on-Table.png";

/// Comes down on the mark from above. Returns when touch is back.
inline void cutAt(Player& player, Side side) {
  const float x = side == Left ? 408 : 680;
  player.press(kKnife);
  // Rises to 600 at the side and crosses at that height, so the blade meets a mark only on the way
  // down to 424.
  player.slideTo({117, 600});
  player.slideTo({x, 600});
  look(player, 0, fmt::format("5-b-cut-{}-1", x));
  player.slideTo({x, 424});
  player.lift();
  look(player, 0.4, fmt::format("5-b-cut-{}-2", x));
  look(player, 1.6, fmt::format("5-b-cut-{}-3", x));
}

inline void awaitRoll(Player& player) {
  player.waitForSound("ph5_CUT THE ROLL IN TO PIECES .mp3");
  look(player, 0.5, "5-a-roll");
}

inline void cookUntilCutting(Player& player, int fruit) {
  fruit_chooser::chooseAndQuarter(player, fruit);
  makeJam(player);
  makeRoll(player, fruit);
  bake(player);
  awaitRoll(player);
}

inline void cookUntilGarnish(Player& player, const Order& order) {
  cookUntilCutting(player, order.fruit);
  cutAt(player, order.firstCut);
  // The side not yet cut. Both cuts are needed before the panel comes.
  cutAt(player, order.firstCut == Left ? Right : Left);
  await(player, kBobbingArrow, "5-c-panel");
}

constexpr float kPieceXs[] = {323, 512, 706};
/// The height of the rings over the pieces, to within a fingertip.
constexpr float kRingY = 500;

inline void pourSyrup(Player& player, int syrup) {
  player.press(syrupOnPanel(syrup));
  look(player, 0.2, "5-d-rings");
  for (const float x : kPieceXs) {
    const Vec2 hand{x, kRingY};
    // The finger stays down across all three pieces, so one grip of the bottle coats them all.
    player.slideTo(hand);
    player.rub(hand, 1.5, 10);
    look(player, 0, fmt::format("5-e-syrup-{}", x));
  }
  player.lift();
  player.wait(0.5);
}

inline void shakeSprinkles(Player& player, int shaker) {
  // The shakers are on the panel's second page, which has to be open by now.
  player.press(shakerOnPanel(shaker));
  for (const float x : kPieceXs) {
    look(player, 0, fmt::format("5-f-shaker-{}", x));
    player.slideTo({x, kRingY});
    player.rub({x, kRingY}, 2.9);
  }
  player.lift();
  look(player, 0.5, "5-g-sprinkled");
}

inline void cook(Player& player, const Order& order) {
  cookUntilGarnish(player, order);
  pourSyrup(player, order.syrup);
  turnPage(player, kNextPage);
  shakeSprinkles(player, order.shaker);
}

/// From the level's start to its finale.
inline void cook(Player& player) { cook(player, Order{}); }

}  // namespace tortelane::roll_cake
