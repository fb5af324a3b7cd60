/*
 * Cooks fruit candy by driving the player through the level, with an Order to say what she picks.
 * The parts run in a fixed line: fruits, sticks, stove, dipping, and then the decoration, with
 * cookUntilDecoration() as the shared way there and cook() as the whole. Most waits are for a
 * voice or the bobbing arrow, and that is what keeps a part from touching things that have not
 * come yet. The syrup and sprinkle parts do not wait for a cue, so they need the counter to be
 * ready and the right page to be open.
 */
#pragma once

#include <fmt/core.h>

#include <array>

#include "support/garnish.h"
#include "support/journey.h"

/// How to make fruit candy. Each part is played from its start, and returns at the touch that ends
/// it.
namespace tortelane::fruit_candy {

// Her choices, each a number used in picture names. Tests fill it by position, so the order of the
// fields matters. In both arrays index 0 is the left candy and 1 the right, and the defaults
// differ from side to side so that a mix-up shows.
struct Order {
  std::array<int, 2> fruits{1, 3};
  std::array<int, 2> sticks{2, 4};
  int flavour = 1;
  int syrup = 2;
  int shaker = 3;
};

constexpr std::string_view kPopup = "Complete_PopupBg.png";
constexpr std::string_view kJug = "NewjugWithSshadow.png";
constexpr std::string_view kSugar = "Ph3_p2_Sugar-packet-on-Table.png";
constexpr std::string_view kOnButton = "Ph3_p2_Stove_On-Btn.png";
constexpr std::string_view kOffButton = "Ph3_p2_Stove_Off-btn.png";
constexpr std::string_view kReady = "WOW IT'S READY .mp3";

// Left place first, to match the order of Order::fruits and Order::sticks.
constexpr Vec2 kTrayPlaces[] = {{371, 400}, {643, 400}};
constexpr Vec2 kOverFruits[] = {{388, 620}, {653, 620}};
constexpr Vec2 kOverBowl{420, 600};
constexpr Vec2 kInSyrup{190, 450};

inline std::string plateFruit(int n) { return fmt::format("Ph3_p1_Fruits_OnPanel_{}.png", n); }
inline std::string wholeFruit(int n) { return fmt::format("Ph3_p1_Fruits_OnPlate_{}_1.png", n); }
inline std::string stickBox(int n) { return fmt::format("Ph3_p1_Stick-box-{}.png", n); }
inline std::string flavourBottle(int n) { return fmt::format("Ph3_p2_Flaver_On-panel_{}.png", n); }

/// Along the panel and then straight up, so that it meets no other target on the way.
inline void carryUpTo(Player& player, std::string_view picture, Vec2 to) {
  player.press(picture);
  // The height of the panel is crossed at y 300 before she goes up at the target's own x.
  player.slideTo({to.x, 300});
  player.slideTo(to);
  player.lift();
}

inline void awaitArrow(Player& player, std::string_view shot) {
  player.waitForPicture(kBobbingArrow);
  watch(player, 0.3, fmt::format("candy-{}", shot));
}

inline void chooseFruits(Player& player, const Order& order) {
  player.waitForSound("TIME TO TAKE YOUR FAVORITE FRUITS.mp3");
  watch(player, 0.5, "candy-1-a-popup");
  player.tap(kPopup);
  awaitArrow(player, "1-b-fruits");
  carryUpTo(player, plateFruit(order.fruits[0]), kTrayPlaces[0]);
  player.wait(0.4);
  carryUpTo(player, plateFruit(order.fruits[1]), kTrayPlaces[1]);
  // The arrow for the sticks is the sign that both fruits were taken.
  awaitArrow(player, "1-c-sticks");
}

inline void chooseSticks(Player& player, const Order& order) {
  for (int place : {0, 1}) {
    carryUpTo(player, stickBox(order.sticks[place]), kOverFruits[place]);
    player.wait(0.7);
  }
  snapshot(player, "candy-1-d-stuck");
}

// Water, sugar and switch have to come in this order, and each waits for its own arrow. Ends with
// the stove alight and the flavours ready to be picked.
inline void lightStove(Player& player) {
  player.waitForSound("POUR SOME WATER IN IT .mp3");
  awaitArrow(player, "2-a-jug");
  player.carry(kJug, {200, 520});
  watch(player, 0.8, "candy-2-b-water");
  awaitArrow(player, "2-c-packet");
  player.wait(0.8);
  player.carry(kSugar, {780, 600});
  watch(player, 0.5, "candy-2-d-sugar");
  awaitArrow(player, "2-e-on");
  player.tap(kOnButton);
  awaitArrow(player, "2-f-flavours");
}

// Ends at the arrow for the switch without touching it, so more than one flavour can be added
// before cookSyrup() or the test switches off.
inline void addFlavour(Player& player, int flavour) {
  carryUpTo(player, flavourBottle(flavour), kOverBowl);
  watch(player, 0.4, "candy-2-g-drop");
  awaitArrow(player, "2-h-off");
}

inline void cookSyrup(Player& player, const Order& order) {
  lightStove(player);
  addFlavour(player, order.flavour);
  player.tap(kOffButton);
}

/// Stirs until the fruit in the bowl jumps out.
inline void stirFruit(Player& player) {
  player.press(kInSyrup);
  player.rub(kInSyrup, 0.3);
  snapshot(player, "candy-3-b-stirring");
  // A loop is heard as long as the fruit is being stirred, so silence means that it has jumped
  // out. After the first 0.3 s she goes on in turns of 0.1 s, at most 100 of them, which makes
  // about 10 s before it gives up.
  for (int turn = 0; turn < 100 && !player.loopsPlaying().empty(); ++turn) {
    player.rub(kInSyrup, 0.1);
  }
  player.lift();
}

inline void dip(Player& player) {
  player.waitForSound("DIPP THE FRUITS IN IT .mp3");
  watch(player, 1.6, "candy-3-a-bowl");
  stirFruit(player);
  // The arrow tells that the second fruit is in the bowl; stirring sooner would find nothing
  // there.
  awaitArrow(player, "3-c-second");
  stirFruit(player);
  watch(player, 0.8, "candy-3-d-tray");
}

inline void awaitDecoration(Player& player) {
  player.waitForSound("YOU CAN ADD YOUR FAVORITE FRUIT FLAVORE .mp3");
  awaitArrow(player, "4-a-counter");
}

inline void pourSyrup(Player& player, const Order& order) {
  player.press(syrupOnPanel(order.syrup));
  watch(player, 0.2, "candy-4-b-rings");
  for (const int fruit : order.fruits) {
    // Read anew for each candy, because they can move about on the counter. The bottle pours to
    // the right of the hand: for a candy at x 654 she holds it at 464.
    const Vec2 hand{player.where(wholeFruit(fruit)).x - 190, 480};
    player.slideTo(hand);
    player.rub(hand, 1.6, 10);
    snapshot(player, "candy-4-c-syrup");
  }
  player.lift();
  player.wait(0.5);
}

inline void shakeSprinkles(Player& player, const Order& order) {
  player.press(shakerOnPanel(order.shaker));
  for (const int fruit : order.fruits) {
    // The shaker works above the hand, so she holds it 180 below the candy.
    const Vec2 hand = player.where(wholeFruit(fruit)) + Vec2{0, 180};
    player.slideTo(hand);
    snapshot(player, "candy-4-d-shaker");
    player.rub(hand, 1.7);
  }
  snapshot(player, "candy-4-e-sprinkles");
  player.lift();
  player.wait(0.5);
}

// Leaves her at the counter with both candies coated and plain, on the syrup page, from which a
// test can pour or turn the page first.
inline void cookUntilDecoration(Player& player, const Order& order) {
  chooseFruits(player, order);
  chooseSticks(player, order);
  cookSyrup(player, order);
  dip(player);
  awaitDecoration(player);
}

inline void cook(Player& player, const Order& order) {
  cookUntilDecoration(player, order);
  pourSyrup(player, order);
  // The shakers are on the page after the syrups.
  turnPage(player, kNextPage, kQuickTurn);
  shakeSprinkles(player, order);
}

/// From the level's start to its finale.
inline void cook(Player& player) { cook(player, Order{}); }

}  // namespace tortelane::fruit_candy
