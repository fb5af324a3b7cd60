#pragma once

#include "levels/ice_cream/flavour.h"
#include "levels/ice_cream/stall.h"

namespace tortelane::ice_cream {

/// She carries the chopped pieces from their dish to the glass, and they drop into the milk.
class FruitDish : public Stage {
 public:
  FruitDish(Stall& stall, Callback dropped);

  void DishEntry(Flavour flavour);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  void pointAtDishSoon();
  void dropIntoMilk();
  void DishExit();

  Sprite& emptyDish;
  std::vector<Sprite*> fullDishes;
  ParticleSystem& milkSplash;
  /// The one of her flavour.
  Sprite* fullDish = nullptr;
  Vec2 dragHome;
  bool inMilk = false;
};

}  // namespace tortelane::ice_cream
