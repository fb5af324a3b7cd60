/*
 * Plays the pancake level step by step at the pace of a child who follows the arrows. Most steps
 * wait for the bobbing arrow, press a tool where its picture stands, carry it to a fixed point and
 * let go, taking pictures under names built from the step's number. The scenes depend on each
 * other and have to be played in the order in which cook() calls them. Within a scene the same
 * slot number picks a pancake's place in the pan, on the plate and under the spoon.
 */
#pragma once

#include <fmt/core.h>

#include "support/journey.h"

/// How to make pancakes. Each scene is played from its start; the pancakes count from 0.
namespace tortelane::pancake {

/// A tool, and where the finger takes it.
struct Errand {
  std::string_view tool;
  // In scene coordinates; whiskTo() converts them to window coordinates itself.
  Vec2 to;
};

constexpr Errand kMilk{"pancake_milkCan.png", {210, 210}};
constexpr Errand kVinegar{"pancake_Bottle.png", {110, 215}};
constexpr Errand kCocoa{"pancake_flourBox.png", {605, 330}};
// Listed in the order in which the level accepts them, since a tool ignores the finger until its
// turn.
constexpr Errand kBatterErrands[] = {
    kMilk,
    kVinegar,
    kCocoa,
    {"pancake_pinkbowlSpoon.png", {360, 455}},
    {"pancake_bluebowlSpoon.png", {695, 435}},
    {"pancake_glassbowlSpoon.png", {695, 435}},
    {"pancake_orangebowlSpoon.png", {695, 435}},
};
// The mixer panel comes twice, with two different goals, so a picture alone does not identify a
// step.
constexpr Errand kMixingErrands[] = {
    {"kitchen_Bowl.png", {305, 265}}, {"phase_spoone_Spoon.png", {695, 370}},
    {"Mixer_paneel.png", {365, 250}}, {"pancake_mediumbowlFront.png", {367, 237}},
    {"Mixer_paneel.png", {600, 300}},
};
constexpr Errand kButter{"yellow_palte_Spoon_Use.png", {445, 505}};

constexpr std::string_view kKnob = "cake_view_Light_Off.png";
constexpr std::string_view kSprayCan = "spary_Kept.png";
constexpr std::string_view kLadle = "chokolate_Spoon.png";
constexpr std::string_view kRestingFlipper = "cake_Flipper.png";
constexpr std::string_view kFlipper = "cake_Flipper_use.png";
constexpr std::string_view kJar = "pancake_jarFront.png";

constexpr Vec2 kSprayingPoint{300, 440};
constexpr Vec2 kInPan[] = {{336, 527}, {233, 568}, {246, 467}};
constexpr Vec2 kOverServed[] = {{585, 400}, {705, 390}, {640, 325}};

inline void awaitArrow(Player& player, std::string_view shot) {
  player.waitForPicture(kBobbingArrow);
  snapshot(player, fmt::format("pancake-{}-a", shot));
}

/// Lifts the finger, and pictures the tool at work.
inline void liftAndWatch(Player& player, std::string_view shot, double seconds) {
  player.lift();
  watch(player, seconds, fmt::format("pancake-{}-c", shot));
}

inline void pickUp(Player& player, std::string_view tool, std::string_view shot) {
  awaitArrow(player, shot);
  // Read after the arrow has come, so that it is the place where the tool waits for its turn. The
  // short slide of 30 then proves the grip before the picture is taken.
  const Vec2 home = player.where(tool);
  player.press(home);
  player.slideTo(home + Vec2{0, 30});
  watch(player, 0.3, fmt::format("pancake-{}-b", shot));
}

/// Goes straight there in one move, so that the tool meets nothing on the way.
inline void whiskTo(Player& player, Vec2 point) { player.move(player.toWindow(point)); }

inline void runErrand(Player& player, const Errand& errand, std::string_view shot,
                      double watchFor) {
  pickUp(player, errand.tool, shot);
  player.slideTo(errand.to);
  liftAndWatch(player, shot, watchFor);
}

inline void makeBatter(Player& player) {
  for (int n = 0; const Errand& errand : kBatterErrands) {
    ++n;
    runErrand(player, errand, fmt::format("1-{}", n), n <= 3 ? 0.6 : 0.35);
  }
}

inline void mix(Player& player) {
  player.waitForScene("cake_view_part2");
  for (int n = 0; const Errand& errand : kMixingErrands) {
    ++n;
    runErrand(player, errand, fmt::format("2-{}", n), n == 2 ? 0.3 : 1.5);
  }
}

inline void heatPan(Player& player) {
  player.waitForScene("cake_inside");
  awaitArrow(player, "3-1");
  player.tap(kKnob);
  runErrand(player, kButter, "3-2", 0.8);
}

inline void sprayOil(Player& player) {
  pickUp(player, kSprayCan, "3-3");
  player.slideTo(kSprayingPoint);
  // The can's resting picture is gone while she sprays and comes back once there is enough oil.
  // The rubbing therefore goes on until it is seen, whatever the frame rate, and the finger is
  // lifted after that.
  player.rub(kSprayingPoint, 0.15, 20);
  snapshot(player, "pancake-3-3-c");
  while (!player.sees(kSprayCan)) player.rub(kSprayingPoint, 0.1, 20);
  player.lift();
}

inline void pourPancake(Player& player, int slot) {
  const std::string shot = fmt::format("3-4-{}", slot);
  pickUp(player, kLadle, shot);
  // The ladle is held up and to the right of the spot it fills: for slot 0 the finger goes to
  // {386, 647}.
  whiskTo(player, kInPan[slot] + Vec2{50, 120});
  liftAndWatch(player, shot, 1.1);
}

inline void flipPancakes(Player& player) {
  for (int n = 0; const Vec2 pancake : kInPan) {
    const std::string shot = fmt::format("3-5-{}", ++n);
    // Pancakes turn only in the order of kInPan, and each has to wait for its arrow. The first
    // wait also covers the cooking of the last one poured.
    awaitArrow(player, shot);
    player.press(pancake);
    liftAndWatch(player, shot, 1.15);
  }
}

inline void slideFlipperUnder(Player& player, int slot) {
  // The pancakes' boxes overlap, so the tip goes to the far side of each.
  constexpr Vec2 kClearOfOthers[] = {{30, 0}, {-30, 30}, {-30, -30}};
  // The last offset leads from the flipper's tip to the finger. For slot 0 the tip goes to {366,
  // 527} and the finger to {531, 472}.
  whiskTo(player, kInPan[slot] + kClearOfOthers[slot] + Vec2{165, -55});
}

constexpr Vec2 kOverPlate{860, 540};

inline void platePancake(Player& player, int slot) {
  const std::string shot = fmt::format("3-6-{}", slot);
  pickUp(player, kRestingFlipper, shot);
  slideFlipperUnder(player, slot);
  // Letting go leaves the loaded flipper standing in the pan under its other picture, kFlipper.
  // The second errand waits for the arrow and finds it by that name.
  player.lift();
  runErrand(player, {kFlipper, kOverPlate}, shot + "x", 0.4);
}

/// Only the first spoonful has an arrow at the jar.
inline void awaitJam(Player& player) {
  player.waitForScene("PanCake_Subview4");
  awaitArrow(player, "4");
}

inline void spreadJam(Player& player, int pancake) {
  const std::string shot = fmt::format("4-{}", pancake);
  // Pressed without waiting for an arrow, because later spoonfuls have none.
  player.press(kJar);
  player.slideTo({800, 450});
  snapshot(player, fmt::format("pancake-{}-b", shot));
  whiskTo(player, kOverServed[pancake]);
  liftAndWatch(player, shot, 0.7);
  // Home is hidden while a tool is in hand, so its return shows that the next spoonful can be
  // taken.
  player.waitForPicture(kHomeButton);
}

/// From the level's start to its finale.
inline void cook(Player& player) {
  makeBatter(player);
  mix(player);
  heatPan(player);
  sprayOil(player);
  for (const int slot : {0, 1, 2}) pourPancake(player, slot);
  flipPancakes(player);
  for (const int slot : {0, 1, 2}) platePancake(player, slot);
  awaitJam(player);
  for (const int pancake : {0, 1, 2}) spreadJam(player, pancake);
}

}  // namespace tortelane::pancake
