#include "levels/jelly/carry_step.h"

#include "levels/jelly/habits.h"

namespace tortelane::jelly {

void CarryStep::onTouchesBegan() {
  if (!canPick(scene.touchPoint)) return;
  setHeld(true);
  audio().play(kTap);
  pick();
}

void CarryStep::onTouchesMoved() {
  if (!held || !follow(scene.touchPoint)) return;
  setHeld(false);
  drop();
}

void CarryStep::onTouchesEnded() {
  if (!held) return;
  setHeld(false);
  putBack();
}

void CarryStep::setHeld(bool inHand) {
  held = inHand;
  held ? scene.settingPanel.HideSettingPanel() : scene.settingPanel.ShowSettingPanel();
  scene.hideAllHints();
  interrupt();
}

}  // namespace tortelane::jelly
