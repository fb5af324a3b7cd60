#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace tortelane {

/// The button for more apps. It stays invisible until the Java side has both allowed it and
/// delivered its picture, and reports a tap to the Java side.
class MoreAppBTNCommon : public Layer {
 public:
  MoreAppBTNCommon();

  void update(float seconds) override;

  // No scene uses these.
  static ScenePtr createScene() { return makeScene<MoreAppBTNCommon>(); }
  void EnableTouch() { touchListener()->enabled = true; }
  void DisableTouch() { touchListener()->enabled = false; }
  void Touch_Method(bool enabled) { touchListener()->enabled = enabled; }

  /// The scene that adds the layer puts this in its place.
  Sprite& promoSprite;

 private:
  bool onTouchesBegan(const Touch& touch);
  void onTouchesEnded(const Touch& touch);
};

}  // namespace tortelane
