#pragma once

#include "engine/scene/scene.h"

namespace tortelane {

/// The first scene: one picture for a second, then the title screen.
class SplashScreen : public Layer {
 public:
  static ScenePtr createScene() { return makeScene<SplashScreen>(); }
  SplashScreen();

  /// Would wait for the host to unpack the assets. Nothing schedules it.
  void CheckOBB();

 private:
  void RunMyScene();
};

}  // namespace tortelane
