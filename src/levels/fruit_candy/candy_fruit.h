#pragma once

#include "levels/fruit_candy/kitchen.h"

namespace tortelane::fruit_candy {

/// One fruit on its stick, with the coats and drips that it gets, all still unseen. Everything
/// hangs on `fruit`, which waits off screen.
struct CandyFruit {
  CandyFruit(Node& scene, const Choices& choices, int index);

  /// With "{}" for the syrup's number.
  std::string creamPictures() const;

  const int number;
  Sprite& fruit;
  Sprite& fruitLayer2;
  Sprite& fruitLayer3;
  Sprite& stick;
  Sprite& sugarCoat;
  Sprite& creamCoat;
  std::array<Sprite*, 4> plateDrops{};
};

using Candies = std::array<CandyFruit, kCandies>;

}  // namespace tortelane::fruit_candy
