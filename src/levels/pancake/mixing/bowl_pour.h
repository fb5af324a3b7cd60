#pragma once

#include "levels/pancake/dragged_tool.h"
#include "levels/pancake/mixing/bowls.h"

namespace tortelane::pancake {

/// The medium bowl is carried to the main bowl and emptied into it.
class BowlPour : public DraggedTool {
 public:
  BowlPour(Kitchen& kitchen, MediumBowl& bowl, Sprite& pouredMixture, Callback poured);

 private:
  bool canPick() const override { return bowl.front.holds(scene.touchPoint); }
  void follow() override;
  void release() override;
  Rect probe() const override { return bowlProbe.box(); }
  void use() override;

  MediumBowl& bowl;
  Sprite& pouredMixture;
  const Callback poured;
  Sprite& bowlProbe;
  Sprite& stream;
};

}  // namespace tortelane::pancake
