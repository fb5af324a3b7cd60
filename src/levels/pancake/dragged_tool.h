#pragma once

#include <optional>

#include "levels/pancake/step.h"

namespace tortelane::pancake {

/// A tool that is used up when it is carried to its target, and jumps home if it is let go before.
/// Every step of the batter and the mixing is one.
class DraggedTool : public DragStep {
 public:
  struct Handling {
    Arrow arrowAtHome;
    Arrow arrowWhileHeld;
    float heldArrowAfter = 0;
    /// After a miss.
    float homeArrowAfter = 0;
    Vec2 followOffset;
    int heldZ = 50;
    /// From the finger.
    Rect probe;
    Rect target;
    std::optional<Prompt> prompt;
    /// From the drop to the next step's arrow, or to the end of the scene.
    float nextAfter = 0;
  };

 protected:
  /// Home is where the tool stands now.
  DraggedTool(Kitchen& kitchen, const Handling& handling, Node& tool);

  bool canPick() const override { return tool.holds(scene.touchPoint); }
  void pick() override;
  void follow() override;
  void release() override;

  virtual void pointAtTarget() { scene.pointAt(handling.arrowWhileHeld); }
  virtual Rect probe() const { return scene.touchPoint + handling.probe; }
  /// It has met its target.
  virtual void use() = 0;

  Action goHome() const { return standAt(home, homeZ); }

  Node& tool;

 private:
  const Handling handling;
  const Vec2 home;
  const int homeZ;
};

/// Shows what a tool has put into a bowl, taking that many seconds.
using FillBowl = std::function<void(float seconds)>;

}  // namespace tortelane::pancake
