#pragma once

#include "levels/jelly/carry_step.h"

namespace tortelane::jelly {

/// The jug from the juicer is emptied into the pot.
class FullJug : public CarryStep {
 public:
  /// `tipped` is called as the pour begins.
  FullJug(LevelSceneFrame& scene, Callback tipped);

 private:
  bool canPick(Vec2 finger) const override { return jugShadow.visible() && jug.holds(finger); }
  void pick() override;
  bool follow(Vec2 finger) override;
  void drop() override;
  void putBack() override;
  void start_mixture_pour_sound();
  void stop_mixture_pour_sound() const { audio().stop(pourSoundId); }

  const Callback tipped;
  Sprite& bowlLiquid;
  Sprite& jugShadow;
  Sprite& jug;
  Sprite& pourFlow;
  Sprite& emptyJug;
  EffectId pourSoundId = 0;
};

}  // namespace tortelane::jelly
