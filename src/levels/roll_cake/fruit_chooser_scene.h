#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// Part 1 of both the roll cake and the jelly: the child chooses a fruit and quarters it. Her
/// choice goes on to the recipe's kitchen in `Ph_5_7_SelectedFruits`.
class Phase_5_Roll_Cake_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase_5_Roll_Cake_View>(); }
  Phase_5_Roll_Cake_View();

 private:
  void Start_Vocal();
  void LevelComplted();
  static void goToNextPart();
};

}  // namespace tortelane
