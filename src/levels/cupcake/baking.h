#pragma once

#include "levels/common/appliances/three_light_oven.h"
#include "levels/cupcake/bakeware.h"

namespace tortelane::cupcake {

/// Part 3: the cakes rise in the oven.
class Baking : public ThreeLightOven {
 public:
  /// `baked` is called when the oven is switched off.
  Baking(LevelSceneFrame& scene, const Bakeware& bakeware, Callback baked);

 private:
  void opened() override;
  void trayPushedIn() override;
  void switchedOn() override;
  void bakeFood() override;
  void switchedOff() override { baked(); }

  const Callback baked;
  const Cups& cups;
};

}  // namespace tortelane::cupcake
