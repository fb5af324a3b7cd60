#pragma once

#include "levels/jelly/carry_step.h"
#include "levels/jelly/habits.h"
#include "levels/jelly/juicer/bench.h"

namespace tortelane::jelly {

/// The empty jug goes under the juicer's spout.
class EmptyJug : public CarryStep {
 public:
  EmptyJug(LevelSceneFrame& scene, Bench& bench, Callback placed);

 private:
  /// The scene opens with an arrow, and no voice.
  void Start_Vocal();
  bool canPick(Vec2 finger) const override { return jug.front.holds(finger); }
  void pick() override;
  bool follow(Vec2 finger) override;
  void drop() override;
  void putBack() override;
  void interrupt() override { bench.interrupt(); }

  Bench& bench;
  const Callback placed;
  const JuiceJug& jug;
  Sprite& jugShadow;
  bool glassVoiceSaid = false;
};

}  // namespace tortelane::jelly
