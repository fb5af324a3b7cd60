#pragma once

#include "kit/prelude.h"

namespace tortelane::sandwich {

/// How far each slice lies above the one below it.
constexpr float kSliceThickness = 47;

/// What the child has chosen to make her sandwich of.
struct Makings {
  int bread;
  int fruit;

  std::string friedSlice() const { return numbered("Ph6_p4_Bread_2_{}.png", bread); }
  std::string jam() const { return numbered("Ph6_p4_Bread_Jam_{}.png", fruit); }
  /// Lays the mixture on a slice.
  Sprite& addCream(Sprite& slice, int opacity = 255) const {
    return slice.addSprite({.picture = numbered("Ph6_p4_Bread_Cream_{}.png", fruit),
                            .at = slice.size().centre(),
                            .opacity = opacity});
  }
};

}  // namespace tortelane::sandwich
