#pragma once

#include <array>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The syrup bottle in the child's hand, and the two drops that fall from it in turn.
class SyrupBottle {
 public:
  struct Values {
    /// The bottle tips while its box meets this.
    Rect pourZone;
    /// Where a drop comes to rest and fades.
    float dropEndY;
    /// Whether a drop takes a moment to appear at the spout.
    bool dropsFadeIn = false;
    /// Whether each drop waits until the other has landed. Otherwise one may follow as soon as
    /// the other is low enough.
    bool dropsTakeTurns = false;
  };

  SyrupBottle(LevelSceneFrame& scene, Sprite& bottle, const Values& values);

  /// A bottle has been picked: it stands upright, and the drops take its colour.
  void fillWith(int number);
  int syrup() const { return selectedSyrup; }

  bool overFood() const { return bottle.box().meets(values.pourZone); }
  /// Tips the bottle, and once it is fully over lets a drop fall if one is due. True if one did.
  bool pour();
  void straighten() const;
  bool dropTouches(const Node& food) const;

  Sprite& bottle;
  const std::array<Sprite*, 2> syrupDrops;

 private:
  void fall(Sprite& drop) const;
  bool outOfTheWay(const Sprite& drop) const;

  const Values values;
  int selectedSyrup = 0;
};

}  // namespace tortelane
