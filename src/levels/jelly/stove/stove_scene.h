#pragma once

#include "levels/common/appliances/gas_stove.h"

namespace tortelane {

/// The jelly's second scene: the mixture and more sugar go into a pot, and are brought to the boil.
class Phase7_P3_Jelly_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase7_P3_Jelly_View>(); }
  Phase7_P3_Jelly_View();

 private:
  bool onTouchesBegan() override;
  void addSugar();
  void boil();
  void level_complete();

  // In the order in which they are added to the scene.
  Sprite& background;
  Sprite& purpleBottle;
  Sprite& ketchup;
  GasStove stove;
};

}  // namespace tortelane
