/*
 * Takes a tool through its states: pick() lifts it, follow() moves it with the finger until it
 * meets the target and is Used, and release() returns it to AtHome after a miss. Each does nothing
 * in the wrong state, so an owner can offer one event to several tools. Nothing here leads out of
 * Used.
 */
#include "levels/common/frame/drag_to_target.h"

#include <utility>

namespace tortelane {

bool DragToTarget::pick() {
  // One action is its attention pulse; with more it is still on its way.
  if (state_ != State::AtHome || !sprite.holds(scene.touchPoint) || sprite.actionCount() > 1) {
    return false;
  }

  scene.arrowHint().HideHint();
  if (!tool.heldPicture.empty()) sprite.setPicture(tool.heldPicture);
  if (!std::exchange(toolVoicePlayed, true)) scene.instruct(tool.prompt);
  sprite.stopActions();
  scene.pointAt(tool.arrowWhileHeld);
  sprite.setZ(2);
  state_ = State::Dragged;
  // A miss sends it back to where it was picked up, which need not be tool.home.
  dragHome = sprite.position();
  scene.tapSound();
  return true;
}

bool DragToTarget::follow() {
  if (state_ != State::Dragged) return false;
  sprite.setPosition(scene.touchPoint + tool.followOffset);
  if (!atTarget()) return false;

  scene.settingPanel.ShowSettingPanel();
  sprite.stopActions();
  scene.arrowHint().HideHint();
  state_ = State::Used;
  return true;
}

void DragToTarget::release() {
  if (state_ != State::Dragged) return;
  scene.settingPanel.ShowSettingPanel();
  scene.arrowHint().HideHint();
  scene.pointAt(tool.arrowAtHome, tool.arrowBackAfter);
  // pick() stopped the pulse, so it has to be started again.
  scene.fun_scal_in_out(sprite);
  state_ = State::AtHome;
  scene.Touch_End_MovingSprite(sprite, dragHome);
  sprite.after(tool.pictureBackAfter, [this] { sprite.setPicture(tool.picture); });
}

bool DragToTarget::atTarget() const {
  const Rect probe{sprite.x(), sprite.y(), tool.probe.width, tool.probe.height};
  return (probe.empty() ? sprite.box() : probe).meets(tool.target);
}

}  // namespace tortelane
