#pragma once

#include "levels/ice_cream/decoration.h"
#include "levels/ice_cream/freezer.h"
#include "levels/ice_cream/fruit_board.h"
#include "levels/ice_cream/fruit_dish.h"
#include "levels/ice_cream/milk_pouring.h"

namespace tortelane {

/// Level 8, the ice cream: milk, chopped fruit, blender, freezer and toppings, all in one scene.
class IcecreamView : public ice_cream::Stall {
 public:
  static ScenePtr scene() { return makeScene<IcecreamView>(); }
  IcecreamView();

 private:
  void popIn();
  void Start_Vocal();

  // The way from each stage to the next.
  void milkPoured();
  void ExitEffectFirstStage();
  void fruitChopped();
  void piecesAdded();
  void blended();
  void frozen();
  void DoneView();

  void onTouchesMoved() override;
  void onTouchesEnded() override;

  // In the order in which they are drawn, and played.
  ice_cream::MilkPouring milk;
  ice_cream::FruitBoard fruitBoard;
  ice_cream::FruitDish dish;
  ice_cream::Blender blender;
  ice_cream::Freezer freezer;
  ice_cream::Decoration decoration;
};

}  // namespace tortelane
