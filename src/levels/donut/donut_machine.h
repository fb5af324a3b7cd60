#pragma once

#include <vector>

#include "levels/common/batter/syringe_fill.h"

namespace tortelane::donut {

/// Part 2: the syringe sucks batter from the bowl and pushes it into the machine's four moulds.
class DonutMachine : public KitchenStep {
 public:
  DonutMachine(LevelSceneFrame& scene, Callback filled);

  void onTouchesBegan() override;
  void onTouchesMoved() override;

 private:
  Sprite& addBowl();
  void addMachine();

  bool finished() const;
  void Injection_Call_Part2();
  void suck();
  void push();
  void flyToNextMould();
  void dipAgain();
  void leave();

  const Callback filled;
  std::vector<Sprite*> batterLevels;
  std::vector<Sprite*> mouldFills;
  Sprite& dipMarker;
  SyringeFill injection;
  std::size_t mouldsFilled = 0;
};

}  // namespace tortelane::donut
