/*
 * Puts together the mixing scene: it builds the bowls and tools, hands each step the layers it
 * changes, and sets the order of play. That order differs from the drawing order in which the
 * members are declared. When the cooking is done, re() waits and Scene_Replace() moves on to the
 * stove.
 */
#include "levels/pancake/mixing/mixing_scene.h"

#include "levels/pancake/stove/stove_scene.h"

namespace tortelane {
namespace {

constexpr pancake::Spoonful::Setting kCocoaSpoon{
    .back = {"pancake_pinkbowlBack.png", {763, 290}, 2},
    .front = {"pancake_pinkbowlFront.png", {763, 290}, 6},
    .filling = {"pink_floww_Spoon_Use.png", {785, 296}, 4},
    .spoon = {"phase_spoone_Spoon.png", {795, 312}, 4},
    .cover = {"pinkk_ZSpoon_Cover.png", {786, 297}, 5},
    .load = {"pink_floww_Spoon_Use1235.png", {85, 76}},
    .pourAt = {599, 311},
    .pourZ = 4,
    .burstAt = {532, 300},
    .handling = {.arrowAtHome = {{793, 421}, 319, BobUpLeft},
                 .arrowWhileHeld = {{532, 397}},
                 .followOffset = {-90, -60},
                 .heldZ = 105,
                 .probe = {-90, -60, 50, 50},
                 .target = {604, 308, 50, 50}},
};

}  // namespace

// Members are built in the order of their declaration, so each bowl has to come before the steps
// that borrow its sprites. The callback given to pour reaches mixer, which is built later, so it
// must not be called during construction.
cake_view_part2::cake_view_part2()
    : Kitchen({}, Table::Clothed),
      mediumBowl(*this),
      egg(*this, mediumBowl.egg),
      mainBowl(*this),
      pour(*this, mediumBowl, mainBowl.eggMixture, [this] { start_touch(); }),
      cocoaSpoon(*this, kCocoaSpoon,
                 [this](float seconds) { mainBowl.cocoa.run(fadeIn(seconds)); }),
      mixer(*this),
      firstMixing(*this, mixer, {{&mediumBowl.milk, &mediumBowl.egg}, mediumBowl.mixed}),
      finalMixing(*this, mixer,
                  {{&mainBowl.dryMix, &mainBowl.cocoa, &mainBowl.eggMixture}, mainBowl.batter}) {
  playLevelMusic();
  timers().once("start_touch", 2, [this] { start_touch(); });
  cookInOrder({&egg, &cocoaSpoon, &firstMixing, &pour, &finalMixing}, 0, [this] { re(); });
}

void cake_view_part2::re() {
  partSwitch.in(3, [this] { Scene_Replace(); });
}

void cake_view_part2::Scene_Replace() {
  // The final mixing leaves its sound running, so it is stopped here while the mixer still exists.
  mixer.silence();
  engine().replaceScene(cake_inside::scene());
}

}  // namespace tortelane
