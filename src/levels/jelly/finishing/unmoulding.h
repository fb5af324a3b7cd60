#pragma once

#include <array>

#include "levels/jelly/carry_step.h"
#include "levels/jelly/garnish/serving_table.h"

namespace tortelane::jelly {

/// Part 6 begins: each upturned mould is lifted straight off its jelly.
class Unmoulding : public CarryStep {
 public:
  Unmoulding(LevelSceneFrame& scene, ServingTable& table, Callback bothLifted);

  void onTouchesBegan() override;

 private:
  bool canPick(Vec2 finger) const override;
  void pick() override;
  bool follow(Vec2 finger) override;
  void drop() override;
  void putBack() override;
  /// A hint that came while she held a mould still shows her the way.
  void clearHintsOnRelease() const override {}
  void showHowToLift() const;

  ServingTable& table;
  const Callback bothLifted;
  /// Left and right.
  const std::array<Sprite*, 2> flippedMoulds;
  Sprite* heldItem = nullptr;
};

}  // namespace tortelane::jelly
