/*
 * Brings a package in from off screen and handles its carrying, while the derived class decides
 * when it is over the jar and how it pours. The shadow marks the package as resting: pick hides it
 * and putBack restores it.
 */
#include "levels/jelly/juicer/ingredient.h"

namespace tortelane::jelly {
namespace {

constexpr Arrow kPourHere{{311, 720}, 305, BobUpLeft};

}  // namespace

Ingredient::Ingredient(LevelSceneFrame& scene, Bench& bench, const Values& values, Callback added)
    : CarryStep(scene),
      bench(bench),
      shadow(addSprite(values.shadow)),
      package(addSprite(values.package)),
      values(values),
      added(std::move(added)) {
  slideIn(package, values.entersAfter, values.home);
  slideIn(shadow, values.entersAfter, values.shadowHome);
  scene.fun_scal_in_out(package, values.pulsePause);
  scene.fun_scal_in_out(shadow, values.pulsePause);
  scene.pointAt(values.arrowAtHome, values.arrowAfter);
}

void Ingredient::pick() {
  shadow.hide();
  package.stopActions();
  scene.pointAt(kPourHere);
}

bool Ingredient::follow(Vec2 finger) {
  holdAbove(package, finger);
  return overJar();
}

void Ingredient::drop() {
  audio().play("Ph2_put sound.mp3");
  // pour only queues its effects and returns, so added() starts the next step while the pouring is
  // still going on.
  pour();
  added();
}

void Ingredient::putBack() {
  package.setPosition(values.home);
  shadow.show();
  scene.pointAt(values.arrowAtHome);
}

}  // namespace tortelane::jelly
