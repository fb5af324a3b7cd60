/*
 * Plays the cupcake level step by step on a Player, for tests and for a full run alike. The steps
 * rely on what earlier ones left on the screen, so they must run in the order that cook uses. They
 * keep pace by waiting for the level's own voices and arrows, with short fixed waits where it
 * gives no cue. Snapshots are taken on the way.
 */
#pragma once

#include "support/batter.h"
#include "support/garnish.h"

/// How to make cupcakes. Each part is played from its start, and returns at the touch that ends it.
namespace tortelane::cupcake {

// Unscoped, because the values index kUnderSlot and kOverCake; Left must stay first.
enum Side { Left, Right };

inline void mixBatter(Player& player) { mixBatterInBowl(player, "cupcake"); }

constexpr Vec2 kUnderSlot[] = {{386, 365}, {631, 365}};

// The same arrow picture serves many steps, so the voice comes first; an arrow left from an
// earlier step would end the wait too soon.
inline void awaitCups(Player& player) {
  player.waitForSound("ph4_TAKE YOUR FAVORUTE CUP CAKE MOULD .mp3");
  player.waitForPicture(kBobbingArrow);
}

// The cup is brought beneath its slot at y 250 and then lifted straight up to 365, so it never
// passes the other slot on the way.
inline void placeCup(Player& player, int style, Side side) {
  player.press(fmt::format("ph4_p2_Cup{}.png", style));
  player.slideTo({kUnderSlot[side].x, 250});
  snapshot(player, fmt::format("cupcake-2-a-cup-{}", style));
  player.slideTo(kUnderSlot[side]);
  player.lift();
  player.wait(0.4);
}

// The caller cannot choose the cup: the level fills left and then right, and shows an arrow before
// each push.
inline void fillCups(Player& player) {
  for (int push = 1; push <= 2; ++push) {
    player.waitForPicture(kBobbingArrow);
    watch(player, 0.2, fmt::format("cupcake-2-b-syringe-{}", push));
    tapPlunger(player);
  }
}

inline void makeCups(Player& player) {
  awaitCups(player);
  placeCup(player, 1, Left);
  placeCup(player, 4, Right);
  fillCups(player);
}

constexpr std::string_view kOvenButton = "CupCakeOvenBTNStart.png";
constexpr Vec2 kOnOvenTray{520, 250};

inline void openOven(Player& player) {
  player.waitForSound("ph4_TIME TO BAKE THEM .mp3");
  watch(player, 1.9, "cupcake-3-a-oven");
  player.tap(kOvenButton);
}

inline void pressOvenWhenAsked(Player& player, std::string_view shot) {
  player.waitForPicture(kBobbingArrow);
  watch(player, 0.3, shot);
  player.tap(kOvenButton);
}

// The same button switches on and later off. The second wait works because a press hides the
// arrow; if it stayed, the oven would be pressed again at once.
inline void bake(Player& player) {
  openOven(player);
  player.waitForPicture("Arrow_Hint.png");
  snapshot(player, "cupcake-3-b-tray");
  // Ends at y 345, well beyond the lift the oven needs.
  player.carry(kOnOvenTray, kOnOvenTray + Vec2{0, 95});
  pressOvenWhenAsked(player, "cupcake-3-c-loaded");
  pressOvenWhenAsked(player, "cupcake-3-d-baked");
}

constexpr Vec2 kOverCake[] = {{400, 580}, {650, 560}};

inline void awaitIcing(Player& player) {
  player.waitForSound("ph4_ADD YOUR FAVORITE ICING TO IT .mp3");
  player.waitForPicture(kBobbingArrow);
  snapshot(player, "cupcake-4-a-cones");
}

inline std::string coneOnPanel(int cone) {
  return fmt::format("ph4_p4_IcingCone_Panel{}.png", cone);
}

/// Returns when touch is back.
inline void ice(Player& player, int cone, Side side) {
  player.carry(coneOnPanel(cone), kOverCake[side]);
  watch(player, 0.8, fmt::format("cupcake-4-b-icing-{}", cone));
  // The left cake needs about 0.8 + 3 seconds and the right about 0.8 + 1 before the next touch
  // counts.
  player.wait(side == Left ? 3 : 1);
}

inline void iceBoth(Player& player) {
  awaitIcing(player);
  ice(player, 2, Left);
  ice(player, 5, Right);
  player.waitForPicture(kBobbingArrow);
  snapshot(player, "cupcake-4-c-shakers");
}

inline void shakeSprinkles(Player& player, int shaker, Side side, double seconds) {
  // For the left cake this is (380, 690), above the icing.
  const Vec2 above = kOverCake[side] + Vec2{-20, 110};
  player.press(shakerOnPanel(shaker));
  player.slideTo({510, 400});
  // Rises at x 510, between the cakes, before moving sideways over the chosen one.
  player.slideTo({510, above.y});
  player.slideTo(above);
  player.rub(above, seconds);
  snapshot(player, fmt::format("cupcake-4-d-sprinkles-{}", shaker));
  player.lift();
  player.wait(0.5);
}

inline void turnToFruit(Player& player) {
  player.tap(kNextPage);
  watch(player, 1.3, "cupcake-4-e-fruit");
}

inline void addFruit(Player& player, int fruit, Side side) {
  player.press(fmt::format("Decoration_Fruit_OnPanel{}.png", fruit));
  // Comes up from below the chosen cake, clear of the other one.
  player.slideTo({kOverCake[side].x, 400});
  player.slideTo(kOverCake[side]);
  player.lift();
  player.wait(0.7);
}

/// From the level's start to its finale.
inline void cook(Player& player) {
  mixBatter(player);
  makeCups(player);
  bake(player);
  iceBoth(player);
  shakeSprinkles(player, 1, Left, 3);
  shakeSprinkles(player, 3, Right, 3);
  turnToFruit(player);
  addFruit(player, 1, Left);
  // The second cupcake's fruit ends the level, so nothing can be added after it.
  addFruit(player, 3, Right);
  snapshot(player, "cupcake-4-f-ready");
}

}  // namespace tortelane::cupcake
