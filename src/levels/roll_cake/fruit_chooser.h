#pragma once

#include "levels/common/physics/fruit_board.h"

namespace tortelane::roll_cake {

/// The cutting board for one fruit of five, with its popup, its hints and its voices.
class FruitChooser : public FruitBoard {
 public:
  /// `quartered` is called when the four quarters have appeared.
  FruitChooser(LevelSceneFrame& scene, Callback quartered);

 private:
  void Create_Hint();

  void iconPicked() override;
  void iconLetGo() override;
  void fruitDropped() override;
  void knifePutBack() override;
  void knifeStruck(bool lastCut) override;
  void knifeGrazed() override;
  void fruitQuartered() override { quartered(); }

  const Callback quartered;
  bool pickVoicePlayed = false;
  bool carefulVoicePlayed = false;
};

}  // namespace tortelane::roll_cake
