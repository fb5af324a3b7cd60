#pragma once

#include <bitset>
#include <vector>

#include "levels/pancake/step.h"
#include "levels/pancake/stove/pan.h"

namespace tortelane::pancake {

/// Batter is ladled into the pan's three slots, in any order. Each pancake cooks before the next.
class Ladle : public DragStep {
 public:
  Ladle(Kitchen& kitchen, Pan& pan);

 private:
  bool canPick() const override;
  void pick() override;
  void follow() override;
  void release() override;

  void pour(std::size_t slot);
  void cook(const Pan::Pancake& pancake);
  void returnSpoon(float wait);

  Pan& pan;
  Sprite& spoon;
  /// Buries the spoon's head in the batter.
  Sprite& cover;
  /// One for each pour.
  std::vector<Sprite*> loads;
  std::bitset<Pan::kPancakes> poured;
};

}  // namespace tortelane::pancake
