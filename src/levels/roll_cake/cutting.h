#pragma once

#include <functional>
#include <vector>

#include "levels/common/frame/level_scene_frame.h"
#include "levels/roll_cake/pieces.h"

namespace tortelane::roll_cake {

/// The first half of part 5: the knife cuts the baked roll at two marks, in either order.
class Cutting : public KitchenStep {
 public:
  using Served = std::function<void(const Pieces&)>;

  /// `served` is called at the second cut, 0.8 s before the pieces fall apart.
  Cutting(LevelSceneFrame& scene, int fruit, Served served);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

  struct Mark;

 private:
  /// One end of the roll.
  struct End {
    const Mark* mark;
    Sprite* piece;
    /// What is left if this end is the first to go.
    Sprite* restOfRoll;
  };

  Sprite& addPiece(std::string_view picture, Vec2 at, int z, std::string_view shadow);
  void letGoOfKnife();
  void cut(const End& end);
  void stroke(const Mark& mark);

  const Served served;

  Sprite& cakeTray;
  Sprite& fullRoll;
  Sprite& knifeOnTable;
  Sprite& knifeInHand;
  Sprite& rollCutLeft;
  Sprite& rollCutRight;
  Sprite& pieceLeft;
  Sprite& pieceCentre;
  Sprite& pieceRight;
  Sprite& cutLine;

  std::vector<End> uncut;
  bool knifeHeld = false;
};

}  // namespace tortelane::roll_cake
