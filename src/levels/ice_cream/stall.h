#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane::ice_cream {

/// The ice cream stall: the scenery behind every stage, and the prompts, target ring, stars and
/// praise that the stages share.
class Stall : public LevelSceneFrame {
 public:
  /// A prompt counts as an action of the scene until it is cut off, however short it is.
  void StartSound(std::string_view voice, float wait);
  /// Praises her, unless the scene is busy or has only just done so.
  void Appreciation();
  static void TapSound() { audio().play("tap button.mp3"); }
  /// The pulse of a thing that has been picked up.
  static void TapEffects(Node& held);

  void ShowRoundHint(Vec2 at);
  void HideRoundHint();
  /// The reward for a finished job.
  void burstStars(Vec2 at);
  void TouchOff(float seconds);

 protected:
  Stall();

 private:
  /// The booth in which every stage is played.
  void createPopup();

  Sprite& targetRing;
  ParticleSystem& starBurst;

  bool praiseReady = true;
  std::string_view lastPraise;
  EffectId praiseSoundId = 0;
};

/// A step of the ice cream. All of them are set up when the scene is, out of sight, and wait for
/// their turn.
class Stage : public KitchenStep {
 public:
  bool dragging() const { return isDragging; }

 protected:
  Stage(Stall& stall, Callback done) : KitchenStep(stall), stall(stall), done(std::move(done)) {}

  /// Something is picked up: the arrow gives way to a ring where it should go.
  void startDrag(Vec2 ringAt);
  /// It has arrived there.
  void finishDrag();
  /// Where a held thing is: above the finger, so that she can see it.
  Vec2 dragPoint() const;
  /// Points there after a while, if by then her hand is empty and the step is still to do: a late
  /// arrow would stand where the thing she has taken used to be.
  void pointAtSoon(const Arrow& arrow, float wait, std::function<bool()> stillToDo);

  Stall& stall;
  const Callback done;
  bool isDragging = false;
};

}  // namespace tortelane::ice_cream
