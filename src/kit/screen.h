#pragma once

#include "engine/scene/scene.h"

namespace tortelane {

/// A layer that takes the child's touches in its own coordinates. It never removes its listeners:
/// it gates them. Touch is on from the start, the back key from one second in.
class Screen : public Layer {
 public:
  Screen();

  void EnableTouch() { touchListener.enabled = true; }
  void DisableTouch() { touchListener.enabled = false; }
  void Touch_Method(bool enabled) { touchListener.enabled = enabled; }
  bool touchEnabled() const { return touchListener.enabled; }
  void EnableKeyBack() { keyListener.enabled = true; }
  void DisableKeyBack() { keyListener.enabled = false; }

  /// The finger, and where it went down.
  Vec2 touchPoint;
  Vec2 touchStartPoint;
  /// How far the latest move took it, in the window's units.
  float touchStride = 0;

 protected:
  /// Returns whether the touch is claimed.
  virtual bool onTouchesBegan() { return true; }
  virtual void onTouchesMoved() {}
  virtual void onTouchesEnded() {}
  virtual void onKeyReleased() {}

  TouchListener& touchListener;
  KeyListener& keyListener;

 private:
  void follow(const Touch& touch);
};

}  // namespace tortelane
