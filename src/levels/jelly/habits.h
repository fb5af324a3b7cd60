#pragma once

#include <string>
#include <utility>

#include "levels/common/frame/level_scene_frame.h"

/// The small things that all three scenes of the jelly do alike.
namespace tortelane::jelly {

constexpr std::string_view kTap = "Ph2_tap button.mp3";
constexpr std::string_view kPutDown = "put sound.mp3";
constexpr std::string_view kAddSugar = "Ph7_p2_ADD SOME SUGAR TO IT .mp3";

/// The name that a pattern with "{}" gives for the fruit she chose.
inline std::string ofFruit(std::string_view pattern) {
  return numbered(pattern, globals.Ph_5_7_SelectedFruits);
}

inline void slideIn(Node& item, float wait, Vec2 home) {
  item.run(sequence(delay(wait), ease(backOut, moveTo(0.5f, home))));
}

inline Action showFor(float wait, float seconds) {
  return sequence(delay(wait), showSelf(), delay(seconds), hideSelf());
}

/// The mixture as it runs from the jug.
inline Action flowing() {
  return forever(animate(numbered(ofFruit("Ph7_p3_Fruits{}_Flow-0{{}}.png"), 1, 4), 0.1f));
}

inline void wobbleIfTouched(Node& prop, Vec2 finger) {
  if (prop.holds(finger) && !prop.busy()) LevelSceneFrame::Rotate_Sprite(prop);
}

/// Says a line only the first time it is asked for.
inline void sayOnce(std::string_view line, bool& said) {
  if (!std::exchange(said, true)) audio().play(line);
}

}  // namespace tortelane::jelly
