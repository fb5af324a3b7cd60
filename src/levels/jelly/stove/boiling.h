#pragma once

#include "levels/common/appliances/gas_stove.h"

namespace tortelane::jelly {

/// The gas is switched on, and off again once the mixture boils.
class Boiling : public KitchenStep {
 public:
  Boiling(LevelSceneFrame& scene, GasStove& stove, Callback switchedOff);

  void onTouchesBegan() override;

 private:
  void IsStoveReady() { boils = true; }

  GasStove& stove;
  const Callback switchedOff;
  bool boils = false;
};

}  // namespace tortelane::jelly
