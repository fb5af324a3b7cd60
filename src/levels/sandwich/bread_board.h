#pragma once

#include "levels/common/physics/cutting_board.h"

namespace tortelane::sandwich {

/// Part 1: the cutting board for bread. Each of five strokes shortens the loaf and sends a slice
/// flying.
class BreadBoard : public CuttingBoard {
 public:
  BreadBoard(LevelSceneFrame& scene, Callback sliced);

  void askForBread();

 private:
  void iconPicked() override;
  void iconLetGo() override;
  void iconDropped() override;
  void knifeTaken() override;
  void knifePutBack() override;
  void knifeStruck(bool lastCut) override;
  void split(int cutsMade, Vec2 cutPoint) override;
  void allCut() override { sliced(); }

  Vec2 arrowPoint(const Node& loaf) const override;
  float chopX(const Node& loaf) const override { return nearRightEdge(loaf); }

  const Callback sliced;
  bool knifeVoicePlayed = false;
};

}  // namespace tortelane::sandwich
