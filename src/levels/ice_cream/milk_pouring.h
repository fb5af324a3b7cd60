#pragma once

#include <vector>

#include "levels/ice_cream/glass.h"
#include "levels/ice_cream/stall.h"

namespace tortelane::ice_cream {

/// She takes any of three cartons and holds it over the glass until that is full. The glass keeps
/// its level between tries.
class MilkPouring : public Stage {
 public:
  MilkPouring(Stall& stall, Callback filled);

  void MilkEntry();
  void MilkExit();
  Glass& glass() { return glass_; }

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  void pick(std::size_t index);
  void tilt();
  void pour();
  void stopPouring();
  void putCartonBack();
  bool brimming() const;
  void askForFruit();
  void finish();

  const std::vector<Sprite*> cartons;
  Glass glass_;
  Sprite& cartonInHand;
  Sprite& milkStream;
  std::size_t chosenIndex = 0;
  EffectId pourSoundId = 0;
  bool isPourSoundPlaying = false;
};

}  // namespace tortelane::ice_cream
