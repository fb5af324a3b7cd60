#pragma once

#include <bitset>
#include <vector>

#include "levels/pancake/step.h"

namespace tortelane::pancake {

/// A spoonful of jam is carried from the jar to each pancake, in any order.
class Spreading : public DragStep {
 public:
  /// `spoonBack` is called after every spread.
  Spreading(Kitchen& kitchen, Callback spoonBack);

  bool done() const { return jamDone.all(); }

 private:
  bool canPick() const override;
  void pick() override;
  void follow() override;
  void release() override;

  void spread(std::size_t pancake);
  void Resetvalue();
  void putSpoonAway();

  const Callback spoonBack;
  const std::vector<Sprite*> jams;
  Sprite& jar;
  Sprite& cap;
  Sprite& spoon;
  Sprite& load;
  Sprite& probe;
  std::bitset<3> jamDone;
};

}  // namespace tortelane::pancake
