#pragma once

#include <string>

#include "levels/common/garnish/syrup_bottle.h"

namespace tortelane {

/// The layer of syrup on one piece of food. It thickens in every frame in which a drop touches the
/// food, and is full after five; another syrup starts it afresh.
class SyrupCoat {
 public:
  /// `pictures` has "{}" for the syrup's number.
  SyrupCoat(const Node& food, Sprite& coat, std::string pictures)
      : coat(coat), food(food), pictures(std::move(pictures)) {}

  /// For every frame in which a tool is held. True if the coat changed.
  bool soak(const SyrupBottle& bottle);

  bool begun() const { return coat.opacity() > 0; }
  bool full() const { return coat.opacity() == 255; }

  Sprite& coat;

 private:
  const Node& food;
  std::string pictures;
  int coatSyrup = 0;
};

}  // namespace tortelane
