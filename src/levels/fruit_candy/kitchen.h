#pragma once

#include <array>

#include "levels/common/frame/level_scene_frame.h"

/// What the steps of the fruit candy have in common.
namespace tortelane::fruit_candy {

constexpr int kCandies = 2;
/// Of fruits, sticks and flavours alike. They are numbered from 1.
constexpr int kChoices = 5;
constexpr int kPlum = 5;

/// What the child has chosen so far.
struct Choices {
  std::array<int, kCandies> selectedFruits{};
  std::array<int, kCandies> selectedSticks{};
  int flavourColour = 0;
};

/// A drop is taken in passing or when the finger lifts, and most values differ between the two.
enum class Finger { Moving, Lifted };

template <typename T>
struct ByFinger {
  T moving;
  T lifted;

  constexpr const T& operator[](Finger finger) const {
    return finger == Finger::Moving ? moving : lifted;
  }
};

constexpr Vec2 kPanelUp{512, 134};
constexpr Vec2 kPanelDown{512, -300};

inline Action panelRises(float wait) { return sequence(delay(wait), moveTo(0.3f, kPanelUp)); }
inline Action panelSinks(float wait) {
  return sequence(delay(wait + 0.4f), moveTo(0.3f, kPanelDown));
}
inline Action itemGrows(float wait) { return sequence(delay(wait + 0.4f), scaleTo(0.3f, 1)); }
inline Action itemShrinks(float wait) { return sequence(delay(wait), scaleTo(0.3f, 0)); }

inline std::string fruitPicture(int fruit, int layer) {
  return fmt::format("Ph3_p1_Fruits_OnPlate_{}_{}.png", fruit, layer);
}
inline std::string stickPicture(int stick) { return numbered("Ph3_p1_Stick-{}.png", stick); }

constexpr std::string_view kPutSound = "ph3_put sound.mp3";

inline void sparkle(Node& scene, Vec2 at) {
  AddParticle(scene, "ToolCompletionPar.plist", at, false, true, 100);
}
/// As an action of the scene, which the next pick cancels.
inline void sparkleAfter(Node& scene, float wait, Vec2 at) {
  scene.after(wait, [&scene, at] { sparkle(scene, at); });
}

}  // namespace tortelane::fruit_candy
