/*
 * Makes one drag of the scene's touches: the first may pick something up, moves carry it until
 * follow() reports the target, and an early release puts it back.
 */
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
  // No longer held before drop(), so the release that follows does nothing.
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
  if (held) {
    scene.settingPanel.HideSettingPanel();
    scene.hideAllHints();
  } else {
    scene.settingPanel.ShowSettingPanel();
    clearHintsOnRelease();
  }
  interrupt();
}

}  // namespace tortelane::jelly
