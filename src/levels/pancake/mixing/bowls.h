#pragma once

#include "kit/prelude.h"

namespace tortelane::pancake {

/// The small bowl of milk. Its pictures share a layer, so that it moves and tips as one.
struct MediumBowl {
  static constexpr std::string_view kStanding = "pancake_mediumbowlBack.png";
  static constexpr std::string_view kLifted = "pancake_withoutshadow.png";

  explicit MediumBowl(Node& scene);

  Layer& bowlContainer;
  Sprite& back;
  Sprite& front;
  Sprite& milk;
  Sprite& egg;
  Sprite& mixed;
};

/// The big bowl, and all that it holds on the way to a batter.
struct MainBowl {
  explicit MainBowl(Node& scene);

  Sprite& back;
  Sprite& dryMix;
  Sprite& batter;
  Sprite& front;
  Sprite& cocoa;
  Sprite& eggMixture;
};

}  // namespace tortelane::pancake
