/*
 * Turns each frame of contact with a drop into one more step of opacity on the coat's sprite.
 */
#include "levels/common/garnish/syrup_coat.h"

namespace tortelane {
namespace {

// Five steps of 51 make exactly 255, the value that full() tests for.
constexpr int kOpacityPerFrame = 51;

}  // namespace

bool SyrupCoat::soak(const SyrupBottle& bottle) {
  if (!bottle.dropTouches(food) || (full() && coatSyrup == bottle.syrup())) return false;
  if (coatSyrup != bottle.syrup()) {
    coatSyrup = bottle.syrup();
    coat.setPicture(numbered(pictures, coatSyrup));
    coat.setOpacity(0);
  }
  coat.setOpacity(coat.opacity() + kOpacityPerFrame);
  return true;
}

}  // namespace tortelane
