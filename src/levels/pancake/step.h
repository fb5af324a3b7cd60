#pragma once

#include "levels/pancake/kitchen.h"

namespace tortelane::pancake {

/// A step that waits its turn in a Kitchen, with an arrow for the thing to touch.
class Step : public KitchenStep {
 public:
  /// Its turn has come.
  virtual void begin(float hintAfter) { pointHome(hintAfter); }

 protected:
  Step(Kitchen& kitchen, const Arrow& arrowAtHome)
      : KitchenStep(kitchen), kitchen(kitchen), arrowAtHome(arrowAtHome) {}

  /// A quick child may have finished the step by then, and is not sent back to it.
  void pointHome(float wait);
  static void TapSound() { audio().play("tap button.mp3"); }

  Kitchen& kitchen;

 private:
  const Arrow arrowAtHome;
};

/// A step in which something is picked up and carried. The home button hides while it moves.
class DragStep : public Step {
 public:
  void onTouchesBegan() final;
  void onTouchesMoved() final;
  void onTouchesEnded() final;

 protected:
  using Step::Step;

  virtual bool canPick() const = 0;
  virtual void pick() = 0;
  virtual void follow() = 0;
  /// The finger has lifted before the tool got anywhere.
  virtual void release() = 0;

  /// Ends the drag, though the finger may still be down.
  void letGo();

  bool held = false;
};

/// Stands its node somewhere at once, as part of a sequence.
Action standAt(Vec2 position, int z, float rotation = 0);
/// Moves and turns at the same time.
Action swingTo(float seconds, Vec2 position, float rotation);
Action showAfter(float wait);
/// A spoonful stretches as it slides off its spoon, and then fades.
Action dribble(float seconds, Vec2 fall, float fadeSeconds);

/// A box of which the origin is given from a point.
constexpr Rect operator+(Vec2 point, const Rect& box) {
  return {point.x + box.x, point.y + box.y, box.width, box.height};
}

}  // namespace tortelane::pancake
