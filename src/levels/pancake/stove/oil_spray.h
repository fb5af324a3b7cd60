#pragma once

#include "levels/pancake/step.h"

namespace tortelane::pancake {

/// The can sprays while it moves over the pan, until the oil has spread. She may take several
/// strokes.
class OilSpray : public DragStep {
 public:
  explicit OilSpray(Kitchen& kitchen);

 private:
  bool canPick() const override { return standingCan.holds(scene.touchPoint) && !can.busy(); }
  void pick() override;
  void follow() override;
  void release() override;

  ParticleSystem& spary_part();
  void spray();
  void spreadOil();
  void finish();
  void putCanBack();

  Sprite& standingCan;
  Sprite& can;
  Sprite& shadow;
  Sprite& oilSpot;
  ParticleSystem& mist;

  int sprayMoves = 0;
  EffectId spraySoundId = 0;
};

}  // namespace tortelane::pancake
