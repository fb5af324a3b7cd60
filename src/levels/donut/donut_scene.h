#pragma once

#include "levels/common/frame/four_part_scene.h"

namespace tortelane {

namespace donut {
class Decoration;
}

/// Level 1, the donut: batter, syringe, frying and decoration, all in one scene.
class Phase_1_Donut_View : public FourPartScene {
 public:
  static ScenePtr createScene() { return makeScene<Phase_1_Donut_View>(); }
  Phase_1_Donut_View();

 private:
  void Setup_Background() override;
  void Setup_Background_Part2() override;
  void Setup_Background_Part3() override;
  void Setup_Background_Part4() override;
  void FirstTime_Start_Sound(Part part) override;
  void serve() override;

  /// How far the frying got.
  int fryCount = 0;
  donut::Decoration* decoration = nullptr;
};

}  // namespace tortelane
