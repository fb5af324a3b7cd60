#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The gas stove with its ON and OFF buttons, its flame, its steam and its boiling sound. It burns
/// once. The bowl on it, the hints, and when each button may be pressed are the recipe's own.
class GasStove {
 public:
  enum class State { Cold, Burning, SwitchedOff };

  struct Layout {
    Vec2 body, offButton, onButton, flame, steamLeft, steamRight;
    std::string_view boilingSound;
  };

  /// The steam is at z 2 and the rest at z 0, so make the stove before the back of its bowl.
  GasStove(LevelSceneFrame& scene, const Layout& layout);

  /// Each answers the touch of the moment, and is true if its button was hit and the stove obeyed.
  /// The buttons overlap: where ON refuses a touch, offer it to OFF.
  bool pressOn();
  bool pressOff();

  State state() const { return state_; }
  /// Stops and parks all of it.
  void clearAway();

 private:
  LevelSceneFrame& scene;
  const std::string_view boilingSound;
  State state_ = State::Cold;
  EffectId boilingSoundId = 0;

 public:
  Sprite& stoveBody;
  Sprite& offButton;
  Sprite& onButton;

 private:
  Sprite& flame;
  Sprite& steamLeft;
  Sprite& steamRight;
};

}  // namespace tortelane
