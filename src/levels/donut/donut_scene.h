#pragma once

#include "levels/common/level_scene_frame.h"
#include "levels/common/worktop.h"

namespace tortelane {

namespace donut {
class Decoration;
}

/// Level 1, the donut: batter, syringe, frying and decoration, all in one scene.
class Phase_1_Donut_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase_1_Donut_View>(); }
  Phase_1_Donut_View();

 private:
  enum class Part { Batter, Syringe, Frying, Decoration, Dining };

  void Setup_Background();
  void Setup_Background_Part2();
  void Setup_Background_Part3();
  void Setup_Background_Part4();
  void openPart(Part part);
  void FirstTime_Start_Sound();

  void Full_screen_Particle(float lock, float burstAfter);
  void Open_Lodding_Screen1();
  void Close_Lodding_Screen();

  // Behind the finish button, which no touch reaches: see dining_path.cpp.
  void finishEarly();
  void Open_Lodding_Screen();
  void openDinning();
  void openDinning1();

  Worktop worktop;
  Part currentPart = Part::Batter;
  /// How far the frying got.
  int fryCount = 0;
  donut::Decoration* decoration = nullptr;
};

}  // namespace tortelane
