#pragma once

#include <vector>

#include "kit/prelude.h"

namespace tortelane {

class LevelSceneFrame;

/// One step of a recipe. It builds its sprites when it is made and gets the touches while it is the
/// current step. It lives as long as its scene, so its call-backs may safely capture `this`.
class KitchenStep {
 public:
  explicit KitchenStep(LevelSceneFrame& scene) : scene(scene) {}
  KitchenStep(const KitchenStep&) = delete;
  virtual ~KitchenStep() = default;

  // The finger is at `scene.touchPoint`.
  virtual void onTouchesBegan() {}
  virtual void onTouchesMoved() {}
  virtual void onTouchesEnded() {}
  /// Every frame while it is the current step.
  virtual void update(float /*seconds*/) {}

  /// Stops and parks the step's sprites.
  virtual void Close_Part();
  /// Makes any other node one of them.
  template <typename T>
  T& own(T& node) {
    owned.push_back(&node);
    return node;
  }

 protected:
  /// Adds a sprite to the scene as one of those that Close_Part() parks.
  Sprite& addSprite(const SpriteLayout& layout);

  LevelSceneFrame& scene;

 private:
  std::vector<Node*> owned;
};

void stopAndPark(Node& node);

}  // namespace tortelane
