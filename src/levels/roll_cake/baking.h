#pragma once

#include "levels/common/appliances/three_light_oven.h"

namespace tortelane::roll_cake {

/// Part 4: the roll goes into the oven on a tray, and comes out brown.
class Baking : public ThreeLightOven {
 public:
  /// `baked` is called when the oven is switched off.
  Baking(LevelSceneFrame& scene, Callback baked);

 private:
  void blinkAtButton(float wait);

  void opened() override;
  void trayPushedIn() override { blinkAtButton(1); }
  void switchedOn() override { blinkAtButton(7.2f); }
  void bakeFood() override;
  void switchedOff() override { baked(); }

  const Callback baked;
  Sprite& ovenTray;
  Sprite& trayRoll;
};

}  // namespace tortelane::roll_cake
