#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The syringe that sucks batter up and pushes it into moulds, two moulds to a filling. A tap on
/// its plunger works it, or a swipe along it. Where it flies in between is its recipe's business.
class SyringeFill {
 public:
  enum class Stroke { Suck, Push };

  struct Values {
    Vec2 startsAt;
    int z;
    bool startsFull;
    /// Of the unseen ring that takes the taps.
    float markerScale;
    /// A swipe must be longer than this, and shorter than 120.
    float leastSwipe;
  };

  SyringeFill(LevelSceneFrame& scene, const Values& values);

  // Whether the touch event of the moment asks for a stroke. Never while the syringe is moving.
  bool tapped() const;
  bool swiped(Stroke stroke) const;

  /// Each moves the plunger, with its sound, and locks touch for that long.
  void suck(std::string_view sound);
  void push(std::string_view sound);
  bool empty() const { return batterAmount == 0; }

  Sprite& syringe;

 private:
  Vec2 onAxis(float height) const;
  void movePlunger(std::string_view sound);

  LevelSceneFrame& scene;
  const float leastSwipe;
  /// In units of the plunger's travel.
  float batterAmount;
  float fillScale;

  Sprite& syringeMarker;
  Sprite& syringeFill;
  Sprite& plungerTop;
  Sprite& plungerHead;
};

}  // namespace tortelane
