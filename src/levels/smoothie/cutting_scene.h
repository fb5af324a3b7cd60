#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// Level 2, the smoothie, first of three scenes: three fruits are cut.
class SmoothieView : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<SmoothieView>(); }
  SmoothieView();

 private:
  void LevelComplted();

  // Behind the finish button, which no touch reaches: see dining_path.cpp.
  void Open_Lodding_Screen();
  void goToNextPart();
};

}  // namespace tortelane
