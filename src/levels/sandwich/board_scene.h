#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The first scene of level 6, the sweet sandwich: a loaf is chosen and sliced.
class SweetSandwichView : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<SweetSandwichView>(); }
  SweetSandwichView();

 private:
  void LevelComplted();
  void goToNextPart(float wait);
};

}  // namespace tortelane
