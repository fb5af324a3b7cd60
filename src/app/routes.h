#pragma once

#include <array>

#include "engine/scene/scene.h"

namespace tortelane {

/// How scenes reach one another without knowing one another. The start-up hook fills it in.
struct Routes {
  using Factory = ScenePtr (*)();

  Factory splash = nullptr;
  Factory title = nullptr;
  Factory levelMap = nullptr;
  /// The first scene of level 1 to 10, in that order.
  std::array<Factory, 10> levels{};
  /// Where the fruit chooser leads.
  Factory rollCakeKitchen = nullptr;
  Factory jellyKitchen = nullptr;

  /// Null for a number that is no level.
  Factory level(int number) const {
    return number >= 1 && number <= std::ssize(levels) ? levels[number - 1] : nullptr;
  }
};

extern Routes routes;

}  // namespace tortelane
