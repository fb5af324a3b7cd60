/*
 * Cooks a donut by driving the player through the level one stage at a time, and cook() chains the
 * stages from batter to sprinkles. The earlier stages wait for a voice or an arrow before they
 * touch anything, so they fit only in the level's own order. pourSyrup() and shakeSprinkles()
 * press at once and need awaitDecoration() first, with their own page open.
 */
#pragma once

#include "support/batter.h"
#include "support/garnish.h"

/// How to make a donut. Each part is played from its start, and returns at the touch that ends it.
namespace tortelane::donut {

inline void mixBatter(Player& player) { mixBatterInBowl(player, "donut"); }

inline void fillMoulds(Player& player) {
  player.waitForSound("ph1_p1_TAKE THE BATTER AND POUR IT IN TO THE MOULD .mp3");
  for (int stroke = 1; stroke <= 6; ++stroke) {
    // The arrow has to be back before every tap, or a stroke could come before the syringe takes
    // it.
    player.waitForPicture(kBobbingArrow);
    watch(player, 0.4, fmt::format("donut-2-syringe-{}", stroke));
    tapPlunger(player);
  }
}

constexpr Vec2 kNet{720, 460};

inline void fry(Player& player) {
  player.waitForSound("ph1_p1_TIME TO FRY THE DONUTS .mp3");
  snapshot(player, "donut-3-a-net");
  player.tap(kNet);
  // The arrow's return is the sign that the net can be lifted; the second tap does that.
  player.waitForPicture(kBobbingArrow);
  snapshot(player, "donut-3-b-fried");
  player.tap(kNet);
}

inline void pourSyrup(Player& player, int syrup) {
  player.press(syrupOnPanel(syrup));
  player.slideTo({280, 560});
  player.rub({280, 560}, 1.4, 10);
  snapshot(player, "donut-4-a-syrup");
  player.lift();
  player.wait(0.5);
}

inline void shakeSprinkles(Player& player, int shaker) {
  player.press(shakerOnPanel(shaker));
  player.slideTo({390, 480});
  player.rub({390, 480}, 8.6);
  snapshot(player, "donut-4-b-sprinkles");
  player.lift();
  player.wait(0.5);
}

inline void awaitDecoration(Player& player) {
  player.waitForSound("ph1_p1_POUR YOUR FAVORITE SYRUP .mp3");
  player.wait(0.6);
}

/// From the level's start to its finale.
inline void cook(Player& player) {
  mixBatter(player);
  fillMoulds(player);
  fry(player);
  awaitDecoration(player);
  pourSyrup(player, 2);
  // The shakers are on the page after the syrups, so the page has to be turned between the two.
  turnPage(player, kNextPage, kQuickTurn);
  shakeSprinkles(player, 1);
}

}  // namespace tortelane::donut
