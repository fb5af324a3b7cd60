#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The second scene of level 6, the sweet sandwich: mixing, frying, spreading and garnishing.
class Phase_6_Sweet_Sandwitch : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase_6_Sweet_Sandwitch>(); }
  Phase_6_Sweet_Sandwitch();

  void Touch_On() override;

 private:
  enum class Part { Mixing, Frying, Spreading, Garnish };

  void Create_Part_2();
  void Create_Part_3();
  void Create_Part_4();
  void Create_Part_5();
  /// The current part has done its work.
  void checkLevelComplete();
  void Open_Lodding_Screen();

  void onTouchesEnded() override;

  Sprite& background;
  Part partNumber = Part::Mixing;
  /// The fruit that went into the jar.
  int chosenPlate = 1;
};

}  // namespace tortelane
