#pragma once

#include "levels/jelly/juicer/bench.h"

namespace tortelane::jelly {

/// The switch: one press runs the juicer, and a second lets the mixture out into the jug.
class Blending : public KitchenStep {
 public:
  /// `switchedOff` is called at the second press.
  Blending(LevelSceneFrame& scene, Bench& bench, Callback switchedOff);

  void onTouchesBegan() override;

 private:
  void switch_on_mixture() { switchVoiceId = audio().play("Ph2_SWITCH ON THE MIXER .mp3"); }
  void switchOn();
  void switchOff();

  Bench& bench;
  LargeJuicer& juicer;
  const Callback switchedOff;
  EffectId switchVoiceId = 0;
};

}  // namespace tortelane::jelly
