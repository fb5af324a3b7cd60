#pragma once

#include <array>
#include <vector>

#include "levels/smoothie/handling.h"

namespace tortelane::smoothie {

/// The chosen glass and everything that goes into it, on a layer of their own.
class Glass {
 public:
  /// `number` is 1 to 5, as are those of fruits, creams, shakers and straws below.
  Glass(Layer& layer, int number);

  /// From 0.9 s to 3.9 s a stream falls, and the next layer of juice rises.
  void pourJuice(int fruit);
  /// The surface shows once the glass is full, in the juice poured last.
  void Show_juice_Top(int fruit) const;
  bool full() const { return poursDone == kFruits; }

  void addCream(int flavour) const;
  void addSprinkle(int shaker);
  /// Each takes the place of the one before.
  void putStraw(int straw) const;
  void putFruit(int fruit) const;

  Vec2 creamPoint() const;

  // For the dining path.
  void showStraw() const;
  void drinkUp() const;

  Layer& layer;
  const int number;
  Sprite& glassShadow;
  Sprite& glassFront;

 private:
  std::string inThisGlass(std::string_view pattern, int fruit) const;

  // Of equal z, in the order in which they are drawn.
  Sprite& juiceStream;
  Sprite& juiceTop;
  /// In the order of pouring.
  std::array<ProgressBar*, kFruits> juiceFills;
  Sprite& strawOnGlass;

  Sprite& cream;
  Sprite& fruitOnGlass;
  /// The near half of a slice that straddles the rim.
  Sprite& fruitBeforeRim;
  std::vector<Sprite*> sprinkles;
  int poursDone = 0;
};

}  // namespace tortelane::smoothie
