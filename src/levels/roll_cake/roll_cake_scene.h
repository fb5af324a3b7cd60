#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// Level 5, the roll cake, from the moment its fruit is cut: mixer, dough, oven, then cutting and
/// garnish, all in one scene.
class Phase_5_Roll_Cake_View1 : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase_5_Roll_Cake_View1>(); }
  Phase_5_Roll_Cake_View1();

 private:
  enum class Part { Mixer, Dough, Oven, Serving };

  void Create_Part_2();
  void Create_Part_3();
  void Create_Part_4();
  void Create_Part_5();
  void openPart(Part part, std::string_view backdrop);
  void FirstTime_Start_Sound();

  void Done_btn_Process();
  void Close_Lodding_Screen();
  void startFinale();

  const int chosenFruit = globals.Ph_5_7_SelectedFruits;
  Sprite& background;
  Part partNumber = Part::Mixer;
};

}  // namespace tortelane
