#pragma once

#include "levels/common/physics/cutting_board.h"

namespace tortelane {

/// The cutting board for fruit: three strokes make four quarters, which then fly onto the plate
/// that the fruit came from.
class FruitBoard : public CuttingBoard {
 public:
  static constexpr std::string_view kIcons = "SV_Fruit_Panel_{}.png";
  static constexpr int kCuts = 3;

 protected:
  using CuttingBoard::CuttingBoard;

  /// The whole fruit is falling. The sound of the drop follows.
  virtual void fruitDropped() = 0;
  /// The quarters have appeared, and will have landed in 3.5 s.
  virtual void fruitQuartered() = 0;

 private:
  void iconDropped() final;
  void split(int kind, Vec2 cutPoint) final;
  void allCut() final;
};

}  // namespace tortelane
