#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane::roll_cake {

/// Part 3: four swipes of the pin flatten the dough, a tap takes jam from the bowl, rubbing spreads
/// it, and one more swipe rolls the sheet up.
class Dough : public KitchenStep {
 public:
  Dough(LevelSceneFrame& scene, int fruit, Callback rolledUp);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void Close_Part() override;

  struct Swipe;

 private:
  enum class Stage { Flattening, JamWaiting, Spreading, Spread, RolledUp };

  Sprite& addTable();
  /// Shows a swipe, over and over.
  void demonstrate(const Swipe& swipe) const;
  bool spreading() const { return stage == Stage::Spreading && !rollingPin.busy(); }
  std::vector<std::string> rollingFrames() const;

  void swipePin(bool upwards);
  void Roller_animation_part3();
  void putPinAway();
  void takeJam();
  void rub();
  void finishSpreading();
  void Release_Sound() { rubSoundOn = false; }
  void Roller_ani_ForFruit_part3();

  const int fruit;
  const Callback rolledUp;

  Sprite& bowlHitArea;
  Sprite& dough;
  Sprite& rollingPin;
  Sprite& jamLayer;

  Stage stage = Stage::Flattening;
  /// Counts the pin's swipes and then the rubs, when it is also the jam's opacity.
  int doughProgress = 0;
  bool rubSoundOn = false;
  EffectId rubSoundId = 0;
};

}  // namespace tortelane::roll_cake
