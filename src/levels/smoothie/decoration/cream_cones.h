#pragma once

#include "levels/smoothie/decoration/counter.h"
#include "levels/smoothie/decoration/glass.h"
#include "levels/smoothie/decoration/item_row.h"

namespace tortelane::smoothie {

/// The panel comes back with five cones, and one of them tops the glass with cream.
class CreamCones : public KitchenStep {
 public:
  CreamCones(LevelSceneFrame& scene, const Counter& counter, Glass& glass, Callback creamed);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  void squeeze(int cone);

  const Counter& counter;
  Glass& glass;
  const Callback creamed;
  const ItemRow cones;
  int heldConeIndex = 0;
  bool creamVoicePlayed = false;
};

}  // namespace tortelane::smoothie
