#pragma once

#include "levels/pancake/stove/butter.h"
#include "levels/pancake/stove/flipping.h"
#include "levels/pancake/stove/knob.h"
#include "levels/pancake/stove/ladle.h"
#include "levels/pancake/stove/oil_spray.h"
#include "levels/pancake/stove/plating.h"

namespace tortelane {

/// The pancakes' third scene, seen from above: the pan is heated and greased, and three pancakes
/// are poured, flipped and put on a plate.
class cake_inside : public pancake::Kitchen {
 public:
  static ScenePtr scene() { return makeScene<cake_inside>(); }
  cake_inside();

 private:
  /// Lays out the boards and the stove, and stands the pan on it.
  pancake::Pan setUpStove();
  void re();

  pancake::Pan pan;
  pancake::Knob knob;
  pancake::Butter butter;
  pancake::OilSpray oilSpray;
  pancake::Ladle ladle;
  pancake::Flipping flipping;
  pancake::Plating plating;
};

}  // namespace tortelane
