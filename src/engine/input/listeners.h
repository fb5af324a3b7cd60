#pragma once

#include <functional>

#include "engine/geometry.h"

namespace tortelane {

/// The finger, in the window's design space.
struct Touch {
  Vec2 location;
  /// Where the event before this one found it.
  Vec2 previous;

  float stride() const { return (location - previous).length(); }
};

/// A node's ear for touches. A disabled one gets nothing, and gets the rest of its touch if it is
/// enabled again while the finger is still down.
struct TouchListener {
  /// Returns true to claim the touch, and so to get its moves and its end.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  /// Hides a claimed touch from the listeners below.
  bool swallows = false;
  bool enabled = true;
};

struct KeyListener {
  std::function<void()> onKeyReleased;
  bool enabled = true;
};

}  // namespace tortelane
