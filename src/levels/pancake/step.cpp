/*
 * Turns raw touches into the stages of a drag, and supplies the small actions that the steps
 * share. The held flag ties the three touch handlers together: a pick sets it and letGo() clears
 * it.
 */
#include "levels/pancake/step.h"

namespace tortelane::pancake {

void Step::pointHome(float wait) {
  scene.pointAtIf(arrowAtHome, wait, [this] { return kitchen.isCurrent(*this); });
}

void DragStep::onTouchesBegan() {
  if (!canPick()) return;
  held = true;
  TapSound();
  scene.arrowHint().HideHint();
  pick();
}

void DragStep::onTouchesMoved() {
  // After letGo() the finger may go on moving; those moves and the lift are ignored until the next
  // pick.
  if (!held) return;
  scene.settingPanel.HideSettingPanel();
  follow();
}

void DragStep::onTouchesEnded() {
  if (!held) return;
  // letGo() hides all hints, so it has to come before release(), which may point an arrow home.
  letGo();
  release();
}

void DragStep::letGo() {
  held = false;
  scene.settingPanel.ShowSettingPanel();
  scene.hideAllHints();
}

Action standAt(Vec2 position, int z, float rotation) {
  return instantly([=](Node& node) {
    node.setPosition(position);
    node.setZ(z);
    node.setRotation(rotation);
  });
}

Action swingTo(float seconds, Vec2 position, float rotation) {
  return together(moveTo(seconds, position), rotateTo(seconds, rotation));
}

Action showAfter(float wait) { return sequence(delay(wait), showSelf()); }

Action dribble(float seconds, Vec2 fall, float fadeSeconds) {
  // A fall of 0.5 seconds stretches to double height in 0.25 and shrinks back in 0.25.
  return sequence(together(moveBy(seconds, fall), scaleThrough(seconds / 2, {{1, 2}, {1, 1}})),
                  fadeOut(fadeSeconds));
}

}  // namespace tortelane::pancake
