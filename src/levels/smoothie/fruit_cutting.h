#pragma once

#include "levels/common/physics/fruit_board.h"

namespace tortelane::smoothie {

/// Three fruits in turn are chosen and quartered. The later scenes learn which from the globals.
class FruitCutting : public FruitBoard {
 public:
  FruitCutting(LevelSceneFrame& scene, Callback allQuartered);

  /// Points at the first fruit.
  void invite();

 private:
  void iconLetGo() override;
  void fruitDropped() override;
  void knifePutBack() override;
  void knifeStruck(bool lastCut) override;
  void fruitQuartered() override;

  const Callback allQuartered;
  int fruitsDone = 0;
};

}  // namespace tortelane::smoothie
