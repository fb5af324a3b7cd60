#pragma once

#include <array>

#include "kit/prelude.h"

namespace tortelane::ice_cream {

/// The glass that takes the milk, leaves while the fruit is chopped, and comes back for the pieces.
class Glass {
 public:
  explicit Glass(Node& scene);

  void GlassEntry();
  /// Makes room for the fruit board.
  void ExitIceGlass();
  /// Makes room for the blender.
  void GlassExit();

  Vec2 position() const { return parts.front()->position(); }
  ProgressBar& milk() const { return glassFill; }

 private:
  const std::array<Sprite*, 3> parts;
  ProgressBar& glassFill;
};

}  // namespace tortelane::ice_cream
