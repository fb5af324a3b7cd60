/*
 * Plays the smoothie level on a Player in three stages: cutting the fruits, juicing them, and
 * filling and decorating the glass. cookToOrder joins the stages, and the first two end by waiting
 * for the scene that the next one plays in, so they must run in this order. The choices come from
 * an Order, whose turns decide which plate, jug and juice is used at each step. Smaller moves such
 * as loadJuicer or pourJuice are separate so that a caller can stop in the middle of a stage.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "support/garnish.h"
#include "support/journey.h"

/// How to make a smoothie. Each move returns when the game is ready for the next.
namespace tortelane::smoothie {

/// Everything the child can choose, each by its number.
struct Order {
  // Panel numbers, in the order of cutting. The turns below are indexes into this array, so they
  // must stay within 0 to 2: turns {2, 0, 1} with fruits {4, 1, 5} pour juices 5, 4 and 1.
  std::array<int, 3> fruits{1, 2, 3};
  /// The order in which the three plates and jugs are used, from 0.
  std::array<int, 3> turns{0, 1, 2};
  int glass = 1;
  int cream = 1;
  int shaker = 1;
  int straw = 1;
  int garnish = 2;
};

// The cutting board.

constexpr std::string_view kKnife = "knife-On-Board.png";

inline void dismissPopup(Player& player) {
  snapshot(player, "smoothie-1-a-popup");
  player.tap("Text-Popup.png");
  player.waitForPicture(kBobbingArrow);
  snapshot(player, "smoothie-1-b-panel");
}

inline void dropFruit(Player& player, int fruit) {
  player.carry(fmt::format("SV_Fruit_Panel_{}.png", fruit), {512, 400});
  player.wait(1);
}

/// Returns as the chop begins.
inline void strike(Player& player, std::string_view piece) {
  player.press(kKnife);
  const Vec2 target = player.where(piece);
  // The home button is back the moment the knife meets a piece, which may be on the way.
  for (Vec2 finger = player.where("knife-On-Hand.png"); !player.sees(kHomeButton);) {
    // Moves at most 30 at a time, so the home button is looked for all along the way. From 75 away
    // the steps are 30, 30 and 15, the factor being capped at 1 so as not to overshoot. Once there
    // without a cut, the distance is under 1 and Stuck is thrown, which also keeps the division
    // from meeting zero.
    const Vec2 way = target - finger;
    if (way.length() < 1) throw Player::Stuck("the knife does not cut");
    player.slideTo(finger = finger + way * std::min(1.f, 30 / way.length()));
  }
  player.lift();
}

inline void quarter(Player& player, int fruit) {
  // Three cuts make four quarters: the whole fruit, then each half.
  for (int cut = 1; cut <= 3; ++cut) {
    snapshot(player, fmt::format("smoothie-1-c-fruit{}-cut{}", fruit, cut));
    std::string piece = fmt::format("SV_Fruit_{}.png", fruit);
    // Looks for the whole fruit, then half 1, then half 2. On the third cut the first two are
    // gone, so the name ends as half 2 of the fruit.
    for (int half = 1; half <= 2 && !player.sees(piece); ++half) {
      piece = fmt::format("SV_Fruit_{}_{}.png", fruit, half);
    }
    strike(player, piece);
    player.wait(0.65);
    if (cut == 1) snapshot(player, "smoothie-1-d-chop");
    // Each cut is given 0.65 + 1.45 = 2.1, whether or not the snapshot of the chop is taken in
    // between.
    player.wait(1.45);
  }
  snapshot(player, fmt::format("smoothie-1-c-fruit{}-quarters", fruit));
}

inline void cutFruits(Player& player, const Order& order = {}) {
  dismissPopup(player);
  for (const int fruit : order.fruits) {
    dropFruit(player, fruit);
    quarter(player, fruit);
  }
  watch(player, 3, "smoothie-1-e-done");
  player.waitForScene("Phase_2_Smoothie_View");
}

// The juicer.

constexpr Vec2 kSwitch{391, 350};
constexpr Vec2 kUnderSpout{385, 420};
// Indexed by turn, like the jugs: turn 1 takes the plate at 504 and the jug at {770, 450}.
constexpr Vec2 kPlates[] = {{261, 155}, {504, 155}, {753, 155}};
/// A finger carries a jug from 50 below; these are on each jug, and clear of its neighbours.
constexpr Vec2 kJugs[] = {{590, 440}, {770, 450}, {687, 400}};

inline void fillJar(Player& player, int turn) {
  watch(player, 0.2, "smoothie-2-a-lid");
  // The lid is tapped open before the plate is carried over, and the plate is given 0.4 + 1.7 =
  // 2.1 to empty before the next touch.
  player.tap("Ph2_p2_Cap-Closed.png");
  watch(player, 0.2, "smoothie-2-b-open");
  player.carry(kPlates[turn], {388, 640});
  watch(player, 0.4, "smoothie-2-c-tipping");
  watch(player, 1.7, "smoothie-2-d-in");
  player.tap(Vec2{500, 710});
}

inline void loadJuicer(Player& player, int turn) {
  // Ends with the jug under the spout and the switch untouched.
  fillJar(player, turn);
  player.carry(kJugs[turn], kUnderSpout);
  watch(player, 0.2, "smoothie-2-e-jug");
}

inline void juice(Player& player, int turn) {
  loadJuicer(player, turn);
  player.tap(kSwitch);
  watch(player, 3.1, "smoothie-2-f-running");
  player.tap(kSwitch);
  watch(player, 3.6, "smoothie-2-g-pouring");
  // Waits for the arrow before taking the jug, then puts it back in its own place, which frees the
  // spout for the next turn's jug.
  player.waitForPicture(kBobbingArrow);
  snapshot(player, "smoothie-2-h-poured");
  player.carry(kUnderSpout, kJugs[turn]);
}

inline void juiceFruits(Player& player, const Order& order = {}) {
  for (const int turn : order.turns) juice(player, turn);
  watch(player, 1.5, "smoothie-2-i-done");
  player.waitForScene("Phase2_Smoothie_Decoration_View");
}

// The decoration.

inline void chooseGlass(Player& player, int glass) {
  player.waitForPicture(kBobbingArrow);
  snapshot(player, "smoothie-3-a-glasses");
  player.carry(fmt::format("Ph2_p3_Glass-{}-without_shadow.png", glass), {512, 420});
  // The second wait is for a new prompt: pouring may start only once the glass stands and the jugs
  // are offered.
  player.waitForPicture(kBobbingArrow);
  snapshot(player, "smoothie-3-b-jugs");
}

inline void pourJuice(Player& player, int fruit) {
  player.carry(fmt::format("Ph2_p3_Fruits{}_Step-1.png", fruit), {505, 540});
}

inline void fillGlass(Player& player, const Order& order = {}) {
  chooseGlass(player, order.glass);
  for (int poured = 0; const int turn : order.turns) {
    // The turn picks the fruit, so the juice poured is the one made on that turn: turn 2 of fruits
    // {1, 2, 3} pours fruit 3.
    pourJuice(player, order.fruits[turn]);
    watch(player, 2.5, fmt::format("smoothie-3-c-pour{}", ++poured));
    // With the watch above, 2.5 + 2.6 = 5.1 pass between two pours, so one jug is done before the
    // next is lifted.
    player.wait(2.6);
  }
  watch(player, 2.2, "smoothie-3-d-cones");
}

inline void squeezeCream(Player& player, int cream) {
  player.carry(fmt::format("Ph2_p3_Fruits{}-Cone.png", cream), {510, 640});
}

inline void addCream(Player& player, int cream) {
  squeezeCream(player, cream);
  watch(player, 0.6, "smoothie-3-e-cream");
  // Also covers the time until the shakers are ready, as shakeSprinkles presses one without
  // waiting for it.
  watch(player, 2.6, "smoothie-3-f-shakers");
}

inline void shakeSprinkles(Player& player, int shaker) {
  player.press(shakerOnPanel(shaker));
  player.slideTo({380, 600});
  player.rub({380, 600}, 3.6);
  // Taken before the lift, while the shaker is still in the hand.
  snapshot(player, "smoothie-3-g-sprinkles");
  player.lift();
}

inline void addStraw(Player& player, int straw) {
  snapshot(player, "smoothie-3-h-straws");
  // No higher than the middle of the lowest glass.
  player.carry(fmt::format("Ph2_p3_Straw-{}-on-panel.png", straw), {510, 460});
}

inline void addFruit(Player& player, int fruit) {
  snapshot(player, "smoothie-3-i-fruits");
  player.carry(fmt::format("Ph2_p3_Fruits{}-On-Panel.png", fruit), {560, 540});
}

inline void garnish(Player& player, const Order& order = {}) {
  // Cream and sprinkles share the first page; the straw and the fruit each need a page turn before
  // their icons can be reached.
  addCream(player, order.cream);
  shakeSprinkles(player, order.shaker);
  turnPage(player, kNextPage);
  addStraw(player, order.straw);
  turnPage(player, kNextPage);
  addFruit(player, order.garnish);
  snapshot(player, "smoothie-3-j-ready");
}

/// From the level's start to its finale.
inline void cookToOrder(Player& player, const Order& order) {
  cutFruits(player, order);
  juiceFruits(player, order);
  fillGlass(player, order);
  garnish(player, order);
}

inline void cook(Player& player) { cookToOrder(player, {}); }

}  // namespace tortelane::smoothie
