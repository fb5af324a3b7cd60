#pragma once

#include <cstdint>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace tortelane {

enum ArrowBobDirection : int {
  BobDown,
  BobUp,
  BobRight,
  BobLeft,
  BobDownLeft,
  BobUpRight,
  BobDownRight,
  BobUpLeft,
  BobNone,
};

/// Where the bobbing arrow stands. Unrotated, it points down.
struct Arrow {
  Vec2 at;
  float rotation = 0;
  ArrowBobDirection direction = BobUp;
};

/// The overlay that shows the child what to touch next. Its sprites wait off screen until a hint
/// needs them, and a new hint of a kind replaces the one before.
class HintAnimation : public Layer {
 public:
  HintAnimation();

  /// Until the delay is over the arrow stays where it was.
  void ShowArrowHint(Vec2 at, float rotation, float wait, ArrowBobDirection direction);
  /// The same after the usual 0.05 s.
  void ShowArrowHint(const Arrow& arrow) {
    ShowArrowHint(arrow.at, arrow.rotation, 0.05f, arrow.direction);
  }
  void HideArrowHint();
  void HideHint();

  /// Demonstrates a drag. A count of -1, here and below, has no end.
  void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int count, int moveSeconds);
  void BlinkHint(Vec2 at, int count);
  /// A turning ring around a target.
  void RoundHint(Vec2 at, float wait);

  // No scene uses the rest: see unused/spare_hints.cpp.
  static ScenePtr scene() { return makeScene<HintAnimation>(); }
  void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int count, int moveSeconds);
  void OneWayHintAnimation2(float wait, Vec2 from, Vec2 to, int count, int moveSeconds);
  void ShowTapHintHand(Vec2 at, float rotation, float wait);
  void ShowTapHintArrow(Vec2 at, float rotation, float wait);
  void BlinkHint(Vec2 at, int count, float scale);
  void RoundHint_small(Vec2 at, float wait);
  void HideRoundHint();
  static void setScalingEffect(Node& node);
  static void StopScalingEffect(Node& node);
  void RoundBlinkHint(Vec2 at, float wait);
  void HideRoundBlinkHint();
  void Show_NewArrow_Hint(Vec2 at, float wait, ArrowBobDirection direction);
  void Hide_NewArrow_Hint();
  void ShowIndication(float wait, Vec2 from, Vec2 to, int count);
  void HideIndication();

  Sprite& indicationArrow;
  Sprite& dragArrow;
  Sprite& hintRing;
  Sprite& tapArrow;
  Sprite& bobArrow;
  Sprite& newArrow;
  Sprite& blinkSprite;
  Sprite& hintHand;
  float hintRotation = 0;

 private:
  static constexpr std::uint32_t kEndlessly = 4294967294;
  static constexpr Vec2 kAside{10000, 10000};
  static constexpr Vec2 kDragArrowOffset{36, -70};

  static Vec2 bobOffset(ArrowBobDirection direction);
  /// Stops the sprite and stands it somewhere, at the hints' rotation.
  void take(Sprite& sprite, Vec2 at) const;
  static void putAway(Sprite& sprite);
};

}  // namespace tortelane
