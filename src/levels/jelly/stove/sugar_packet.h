#pragma once

#include "levels/jelly/carry_step.h"
#include "levels/jelly/habits.h"

namespace tortelane::jelly {

/// The packet that comes when the jug is empty, and sweetens the pot.
class SugarPacket : public CarryStep {
 public:
  /// `sweetened` is called when the packet is back on the table.
  SugarPacket(LevelSceneFrame& scene, Callback sweetened);

 private:
  /// On the table it has no size while it is in use.
  bool canPick(Vec2 finger) const override { return sugarOnTable.holds(finger); }
  void pick() override;
  bool follow(Vec2 finger) override;
  void drop() override;
  void putBack() override;
  void standOnTable();

  const Callback sweetened;
  Sprite& sugarOnTable;
  Sprite& sugarInHand;
  bool sugarVoiceSaid = false;
};

}  // namespace tortelane::jelly
