#pragma once

#include "engine/scene/node.h"

namespace tortelane {

/// A window-sized group. It is placed by its bottom-left corner, but scales and turns about its
/// anchor.
class Layer : public Node {
 public:
  Layer() { setSize(kDesignSize); }

  Transform toParent() const override {
    Transform transform = Node::toParent();
    transform.origin = transform.origin + Vec2{anchor().x * width(), anchor().y * height()};
    return transform;
  }
};

}  // namespace tortelane
