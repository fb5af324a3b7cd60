#pragma once

#include "levels/jelly/carry_step.h"
#include "levels/jelly/habits.h"
#include "levels/jelly/juicer/bench.h"

namespace tortelane::jelly {

/// A package that slides onto the table with its shadow, and is carried to the top of the jar.
class Ingredient : public CarryStep {
 public:
  struct Values {
    /// Both wait off screen.
    SpriteLayout package, shadow;
    Vec2 home, shadowHome;
    float entersAfter;
    float pulsePause;
    Arrow arrowAtHome;
    float arrowAfter;
  };

 protected:
  Ingredient(LevelSceneFrame& scene, Bench& bench, const Values& values, Callback added);

  void pick() override;
  virtual bool overJar() const = 0;
  virtual void pour() = 0;

  Bench& bench;
  Sprite& shadow;
  Sprite& package;

 private:
  bool canPick(Vec2 finger) const override { return package.holds(finger); }
  bool follow(Vec2 finger) override;
  void drop() override;
  void putBack() override;
  void interrupt() override { bench.interrupt(); }

  const Values values;
  const Callback added;
};

}  // namespace tortelane::jelly
