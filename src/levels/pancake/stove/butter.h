#pragma once

#include "levels/pancake/step.h"

namespace tortelane::pancake {

/// A spoonful of butter is carried to the pan, where it melts.
class Butter : public DragStep {
 public:
  explicit Butter(Kitchen& kitchen);

 private:
  bool canPick() const override { return spoon.holds(scene.touchPoint) && !spoon.busy(); }
  void pick() override;
  void follow() override;
  void release() override;
  void melt();
  void returnSpoon(float wait);

  Sprite& spoon;
  Sprite& load;
  /// Buries the spoon's head in the dish.
  Sprite& cover;
  Sprite& film;
  Sprite& meltingLump;
};

}  // namespace tortelane::pancake
