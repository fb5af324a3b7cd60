#pragma once

#include "levels/common/frame/level_scene_frame.h"

/// What the smoothie's steps have in common.
namespace tortelane::smoothie {

/// How many fruits go into it.
constexpr int kFruits = 3;

/// The number of the fruit that was cut in turn 0, 1 or 2.
inline int& fruitOfTurn(int turn) { return globals.Phase2_SelectedFruits.at(turn + 1); }

/// The child has something in her hand, and the arrow shows her where it goes.
inline void answerPick(const LevelSceneFrame& scene, const Arrow& target) {
  scene.settingPanel.HideSettingPanel();
  audio().play("Ph2_tap button.mp3");
  scene.arrowHint().HideHint();
  scene.pointAt(target);
}

/// It has got there.
inline void answerDrop(const LevelSceneFrame& scene, std::string_view sound = "Ph2_put sound.mp3") {
  scene.settingPanel.ShowSettingPanel();
  if (!sound.empty()) audio().play(sound);
  scene.arrowHint().HideHint();
}

/// She has let go too early, and the arrow shows her what to take.
inline void answerMiss(const LevelSceneFrame& scene, const Arrow& home) {
  scene.arrowHint().HideHint();
  scene.pointAt(home);
}

}  // namespace tortelane::smoothie
