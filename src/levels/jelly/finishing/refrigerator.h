#pragma once

#include <array>

#include "levels/jelly/carry_step.h"
#include "levels/jelly/habits.h"

namespace tortelane::jelly {

/// Part 5: the door is opened, the tray goes in, and the door is closed on it. Three lamps light
/// while the jellies set; then the door is opened again and the tray comes out.
class Refrigerator : public CarryStep {
 public:
  Refrigerator(LevelSceneFrame& scene, Callback trayOut);

  void onTouchesBegan() override;

  /// What she hears and sees when the door waits for her.
  struct Prompt {
    std::string_view voice;
    float voiceAfter, voiceSeconds;
    Arrow arrow;
    float arrowAfter;
  };

 private:
  enum class State { Closed, Loading, Loaded, Cooling, Cooled, Unloading, Done };

  /// As actions of the scene, so that a pick cancels them; they hold only while `awaited` does.
  void prompt(const Prompt& prompt, State awaited);

  Sprite& addMould(float x, Vec2 mixtureAt);

  void openDoor(State next);
  void closeDoor();
  void lightLamps();
  void dimLamps();
  void cold_eniverment_anim();
  void FreezeAnimation() { state = State::Cooled; }

  bool canPick(Vec2 finger) const override;
  void pick() override;
  bool follow(Vec2 finger) override;
  void drop() override;
  void putBack() override;
  void standTrayInside();
  void standTrayOnTable();
  void showWayOfTray() const;

  const Callback trayOut;
  Sprite& fridgeBackground;
  Sprite& fridgeDoor;
  /// Yellow, green and blue.
  const std::array<Sprite*, 3> lamps;
  Sprite& fridgeTray;
  const std::array<Sprite*, 2> trayMixtures;
  /// Unseen: it takes the taps on the door's handle.
  Sprite& doorButton;
  Sprite& coldLayer;
  /// Too large to decode in the frame of a tap, so they are kept ready.
  const std::vector<PictureRef> doorFrames;
  State state = State::Closed;
  bool mouldVoicePlayed = false;
};

}  // namespace tortelane::jelly
