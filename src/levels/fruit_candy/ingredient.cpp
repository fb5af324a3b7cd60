/*
 * Takes an ingredient from Waiting to OnTable, Held and Poured, swapping a sprite on the table for
 * one in the hand. pick() and carry() do nothing unless the state fits, so a caller may offer them
 * every touch. A drop outside the zone leads back to OnTable, while Poured is final.
 */
#include "levels/fruit_candy/ingredient.h"

namespace tortelane::fruit_candy {

Ingredient::Ingredient(LevelSceneFrame& scene, const Values& values)
    : onTable(scene.addSprite(values.onTable)),
      inHand(scene.addSprite(values.inHand)),
      scene(scene),
      values(values) {}

void Ingredient::bringIn(float wait, float pulsePause, float arrowAfter) {
  // The state changes only after the slide, so with a wait of 2 the ingredient can't be picked up
  // before 2.5 s.
  onTable.run(
      sequence(delay(wait), moveTo(0.5f, values.home), call([this] { state = State::OnTable; })));
  FxEffects::Indication_Square(onTable, 0.2f, pulsePause);
  scene.pointAt(values.arrowAtHome, arrowAfter);
}

bool Ingredient::pick() {
  if (state != State::OnTable || !onTable.holds(scene.touchPoint)) return false;
  state = State::Held;
  scene.arrowHint().HideHint();
  scene.stopActions();
  scene.tapSound();
  scene.pointAt(values.arrowWhileHeld);
  // Ends the pulse begun in bringIn() before the sprite is hidden through its scale.
  onTable.stopActions();
  onTable.setScale(0);
  inHand.setPosition(scene.touchPoint);
  inHand.setZ(10);
  return true;
}

bool Ingredient::carry(Finger finger) {
  if (state != State::Held) return false;
  inHand.setPosition(scene.touchPoint);
  if (!values.zone[finger].holds(scene.touchPoint)) {
    if (finger == Finger::Lifted) sendHome();
    return false;
  }
  // From here on carry() returns false, so the caller starts its pouring animation only once.
  state = State::Poured;
  scene.arrowHint().HideHint();
  inHand.setPosition(values.poursFrom[finger]);
  scene.lockTouch(3);
  return true;
}

void Ingredient::sendHome() {
  state = State::OnTable;
  scene.pointAt(values.arrowAtHome);
  scene.releaseTool(onTable, inHand, values.home, 0.2f);
  scene.lockTouch(0.3f);
}

}  // namespace tortelane::fruit_candy
