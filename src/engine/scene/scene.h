#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layer.h"

namespace tortelane {

/// The root of a tree of nodes. It holds one layer, and goes by the name of that layer's class.
class Scene : public Layer {
 public:
  explicit Scene(std::unique_ptr<Layer> layer);

  Layer& layer() const { return layer_; }

  /// Actions, then per-frame updates, then timers.
  void advance(const Frame& frame);
  /// Particles alone: a scene that is fading out still sparkles, but decides nothing.
  void linger(const Frame& frame);

 private:
  void gatherActive(Node& node);
  void updateActive(const Frame& frame);

  Layer& layer_;
  std::vector<Node*> active_;
};

using ScenePtr = std::unique_ptr<Scene>;

template <typename SceneLayer>
ScenePtr makeScene() {
  return std::make_unique<Scene>(std::make_unique<SceneLayer>());
}

}  // namespace tortelane
