#pragma once

#include <array>

#include "levels/pancake/dragged_tool.h"

namespace tortelane::pancake {

/// An egg is taken from its bowl, knocked on the medium bowl's rim and cracked into it.
class Egg : public DraggedTool {
 public:
  Egg(Kitchen& kitchen, Sprite& eggInBowl);

 private:
  bool canPick() const override { return eggBowl.holds(scene.touchPoint); }
  void pick() override;
  void use() override;
  void enable_opacity();
  void No_Opacity();

  Sprite& eggInBowl;
  Sprite& eggBowl;
  const std::array<Sprite*, 2> shells;
  Sprite& fallingEgg;
};

}  // namespace tortelane::pancake
