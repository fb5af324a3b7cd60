#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane::jelly {

/// A step in which something is carried to a target. It sees to what every such drag has in common:
/// the tap sound, the home button that hides meanwhile, and the old hints that go at each turn.
class CarryStep : public KitchenStep {
 public:
  using KitchenStep::KitchenStep;

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 protected:
  virtual bool canPick(Vec2 finger) const = 0;
  virtual void pick() = 0;
  /// True if that brings it to its target.
  virtual bool follow(Vec2 finger) = 0;
  virtual void drop() = 0;
  /// She has let go short of the target.
  virtual void putBack() = 0;

  /// Comes before each pick, drop and putting back.
  virtual void interrupt() {}
  /// The hints that go when she lets go, at the target or short of it.
  virtual void clearHintsOnRelease() const { scene.hideAllHints(); }

  /// Holds a sprite a little above the finger, and over the rest of the kitchen.
  static void holdAbove(Node& item, Vec2 finger, int z = 10) {
    item.setPosition(finger + Vec2{0, 50});
    item.setZ(z);
  }

 private:
  void setHeld(bool inHand);

  bool held = false;
};

}  // namespace tortelane::jelly
