#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The cutting board's knife: one picture lies on the board, and another takes over in the hand.
class Knife {
 public:
  struct Values {
    Vec2 home;
    /// Where the held knife slides before it vanishes.
    Vec2 afterChop;
    Vec2 afterMiss;
    int heldZ = 10;
  };

  Knife(Node& scene, const Values& values);

  bool liesAt(Vec2 finger) const { return knifeOnBoard.holds(finger); }
  /// The endless pulse that asks the child to take it.
  void beckon() const;
  void take() const;
  void follow(Vec2 finger) const { knifeInHand.setPosition(finger); }
  bool meets(const Node& piece) const { return knifeInHand.box().meets(piece.box()); }

  /// Comes down through the piece at `x`, which takes 0.8 s, and lies on the board again at 1.2 s.
  void chop(const Node& piece, float x) const;
  /// Lies on the board again in 0.3 s.
  void putBack() const;

 private:
  const Values values;
  Sprite& knifeOnBoard;
  Sprite& knifeInHand;
};

}  // namespace tortelane
