#pragma once

#include "levels/pancake/jam/spreading.h"

namespace tortelane {

/// The pancakes' last scene: jam on all three, and the prize wheel.
class PanCake_Subview4 : public pancake::Kitchen {
 public:
  static ScenePtr scene() { return makeScene<PanCake_Subview4>(); }
  PanCake_Subview4();

 private:
  void View_Complete();

  pancake::Spreading spreading;
};

}  // namespace tortelane
