#pragma once

#include <optional>

#include "levels/pancake/step.h"
#include "levels/pancake/stove/pan.h"

namespace tortelane::pancake {

/// A tap on each pancake in turn flips it, and its other side cooks.
class Flipping : public Step {
 public:
  Flipping(Kitchen& kitchen, Pan& pan);

  void begin(float hintAfter) override;
  void onTouchesBegan() override;

 private:
  void panCackeFlip_Prog();
  void flip(const Pan::Pancake& pancake);

  Pan& pan;
  Sprite& flipBar;
  /// The pancake to flip: none while the last one poured is still cooking.
  std::optional<std::size_t> due;
};

}  // namespace tortelane::pancake
