#pragma once

#include <array>

#include "kit/prelude.h"

namespace tortelane::smoothie {

/// A plate on the juicer's panel, with the four pieces of one fruit.
class FruitPlate {
 public:
  using Offsets = std::array<Vec2, 4>;

  /// `slot` is 0, 1 or 2: the turn in which its fruit was cut.
  FruitPlate(Node& scene, int slot);

  bool holds(Vec2 point) const { return plate.holds(point); }
  Arrow arrow() const;
  bool used() const { return plateUsed; }

  void lift() const;
  void carryTo(Vec2 at) const;
  void goHome() const;
  /// Tips the pieces into a jar whose front is at `jarZ`. Returns where the burst belongs.
  Vec2 tip(int jarZ);
  void hidePieces() const;

  const int fruit;

 private:
  const Offsets& builtOffsets() const;
  void arrange(Vec2 at, const Offsets& offsets) const;

  const int slot;
  Sprite& plate;
  std::array<Sprite*, 4> plateFruits{};
  bool plateUsed = false;
};

}  // namespace tortelane::smoothie
