#pragma once

#include <array>

#include "kit/prelude.h"

namespace tortelane::cupcake {

/// The anchor of things that stand.
constexpr Vec2 kFoot{0.5f, 0};

/// A paper case and all that goes into it and onto it. The rest are children of `back`, and cannot
/// be seen until their step of the recipe.
struct Cup {
  static constexpr std::string_view kCakeStages = "ph4_p3_Step_Cakeani-{}.png";

  Cup(Node& scene, int style);
  void setStyle(int style) const;

  Sprite& back;
  Sprite& front;
  Sprite& cake;
  Sprite& shadow;
  /// The finished icing, which takes the sprinkles.
  Sprite& icing;
  Sprite& topper;
  /// The icing while it rises.
  ProgressBar& icingFill;
};

/// From the oven on, the first is the left one.
using Cups = std::array<Cup, 2>;

/// Where the cups stand on the serving tray.
constexpr Vec2 kOnTray[] = {{386, 455}, {631, 455}};

/// What goes with the cupcakes from part to part.
struct Bakeware {
  explicit Bakeware(Node& scene);
  /// Lays the cloth and the serving tray on the table.
  void layOut() const;
  /// Brings the cloth, the tray and the cupcakes on it to the middle of the cleared table.
  void serve() const;

  Sprite& cloth;
  Sprite& servingTray;
  Sprite& ovenTray;
  const Cups cups;
};

}  // namespace tortelane::cupcake
