#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The smoothie's second scene: the three fruits are juiced, one after another.
class Phase_2_Smoothie_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase_2_Smoothie_View>(); }
  Phase_2_Smoothie_View();

 private:
  void Set_Background();
  void finish();
  void goToNextPart();

  // Behind the finish button, which no touch reaches: see dining_path.cpp.
  void Open_Lodding_Screen();
};

}  // namespace tortelane
