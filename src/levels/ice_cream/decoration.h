#pragma once

#include "levels/ice_cream/carousel.h"
#include "levels/ice_cream/cone.h"
#include "levels/ice_cream/stall.h"

namespace tortelane::ice_cream {

/// She taps toppings on the cart and they fly onto the cone. It is done when it has one of each
/// category, but she may go on while the finale plays.
class Decoration : public Stage {
 public:
  Decoration(Stall& stall, Callback decorated);

  void growIn();

 private:
  void choose(Topping topping, Vec2 from);
  void ChangeTexture(Topping topping);

  Layer& decorationLayer;
  Cone cone;
  Carousel carousel;
  bool sauceChosen = false;
  bool isDone = false;
};

}  // namespace tortelane::ice_cream
