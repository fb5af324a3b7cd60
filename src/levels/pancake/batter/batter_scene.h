#pragma once

#include <vector>

#include "levels/pancake/batter/ingredients.h"
#include "levels/pancake/spoonful.h"

namespace tortelane {

/// Level 9, the pancakes, begins here: milk and vinegar go into the medium bowl, then cocoa and
/// four spoonfuls into the main bowl.
class PanCakes_View : public pancake::Kitchen {
 public:
  static ScenePtr scene() { return makeScene<PanCakes_View>(); }
  PanCakes_View();

 private:
  void addMainBowl();
  /// Layers count from 1.
  pancake::FillBowl mixLayer(int layer);
  void Start_Vocal();
  void re();

  // In drawing order.
  pancake::CocoaBox cocoa;
  pancake::Spoonful pinkSpoon;
  pancake::Spoonful orangeSpoon;
  pancake::Spoonful blueSpoon;
  pancake::Spoonful glassSpoon;
  pancake::MilkCan milk;
  pancake::VinegarBottle vinegar;
  std::vector<Sprite*> mixLayers;
};

}  // namespace tortelane
