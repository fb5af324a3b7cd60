#pragma once

#include <array>

#include "kit/prelude.h"
#include "levels/ice_cream/topping.h"

namespace tortelane::ice_cream {

/// The cone with its scoop, which wears one topping of each category. It notes what it wears in
/// `Return_values`.
class Cone {
 public:
  explicit Cone(Node& layer);

  /// Sends a topping on its way from there, in place of any that is still in the air.
  void fly(Topping topping, Vec2 from, float seconds);
  void land(Topping topping);
  bool complete() const;

 private:
  void removeFlyingCopy();

  Node& layer;
  std::array<Sprite*, kCategories> targets;
  std::array<bool, kCategories> categoryDecorated{};
  ParticleSystem& starTrail;
  ParticleSystem& itemShine;
  Sprite* flyingCopy = nullptr;
};

}  // namespace tortelane::ice_cream
