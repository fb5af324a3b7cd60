#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/geometry.h"

/// The small animations and helpers of every scene. Each effect runs beside whatever its node is
/// already doing, and ends at scale 1 whatever the scale was before.
namespace tortelane {

class Sprite;

/// Jelly bounces and attention pulses: `step` is the length of one stage, after `wait`.
class FxEffects {
 public:
  FxEffects() = delete;

  /// A squash, a hop and a recovery, five steps long: a tool has been picked up.
  static void BouncingJelly_Inner(Node& node, float step, float wait);
  static void BouncingJelly(Node& node, float step, float wait);
  /// The same without the hop, three steps long.
  static void BouncingJelly_Square(Node& node, float step, float wait);
  static void BouncingJelly_Circle(Node& node, float step, float wait);
  /// Endless, with the wait before every pulse.
  static void Indication_Circle_Large(Node& node, float step, float wait);
  static void Indication_Square(Node& node, float step, float wait);

  // No scene uses the rest: see unused/spare_effects.cpp.
  static void BouncingJelly_Inner1(Node& node, float step, float wait);
  static void BouncingJelly_Repeat(Node& node, float step, float wait);
  static void SmartJelly(Node& node, float step, float wait);
  static void SmartJelly_Square(Node& node, float step, float wait);
  static void SmartJelly_Circle(Node& node, float step, float wait);
  static void SimpleJelly(Node& node, float step, float wait);
  static void ShakingJelly(Node& node, float step, float wait);
  static void ShakingJelly_Square(Node& node, float step, float wait);
  static void ShakingJelly_Circle(Node& node, float step, float wait);
  static void ShakingJelly_Circle_Inner(Node& node, float step, float wait);
  static void ShakingJelly_Square_m(Node& node, float step, float wait);
  static void ShakingJelly_Square_menu(Node& node, float step, float wait);
  static void ShakingJelly_Square_inner(Node& node, float step, float wait);
  static void Jumping_Circle(Node& node, float step, float wait);
  static void Indication_Square1(Node& node, float step, float wait);
  static void Indication_Circle(Node& node, float step, float wait);
  static void Visible_Effect(Node& node, float step, float wait);
  static void Shaky(Sprite& sprite, float step, float wait);

 private:
  static Action hoppingJelly(float step, float wait);
  static Action endlessPulse(float size, float step, float wait);
};

void TapSound();
void TapEffect(Node& node);
void ScaleInOutEffect(Node& node);
void BouncingJelly(Node& node, float step, float wait);

Sprite& createSprite(Node& parent, std::string_view picture, Vec2 at, int z = 0);

/// Scales to each size in turn, taking `step` for each.
Action scaleThrough(float step, std::initializer_list<Scale> sizes);
/// Turns to each angle in turn, taking `step` for each.
Action rotateThrough(float step, std::initializer_list<float> angles);
/// A step of no length that starts a sound and lets it play out.
Action playSound(std::string_view file);
/// The way back to the level map: asks the Java side for a full-screen ad, and leaves 0.1 s later.
Action adThenLevelMap();

/// The names that a pattern with one "{}" gives from `first` to `last`, upwards or downwards.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);
/// One such name.
std::string numbered(std::string_view pattern, int number);

/// Narrows a scene's layer about its centre, so that x from -128 to 1152 is on the wide screen.
void fitWideScreen(Node& layer, float xScale = 0.8f);
/// Tells the Java side which screen this is, and takes its promotions off it.
void announceScreen(const std::string& analyticsName);
void hidePromotions();

}  // namespace tortelane
