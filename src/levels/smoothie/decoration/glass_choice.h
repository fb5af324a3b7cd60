#pragma once

#include <functional>

#include "levels/common/frame/kitchen_step.h"
#include "levels/smoothie/decoration/counter.h"
#include "levels/smoothie/decoration/item_row.h"

namespace tortelane::smoothie {

/// One of five glasses is carried from the panel to the plate.
class GlassChoice : public KitchenStep {
 public:
  /// `chosen` is told the glass's number.
  GlassChoice(LevelSceneFrame& scene, const Counter& counter, std::function<void(int)> chosen);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  const Counter& counter;
  const std::function<void(int)> chosen;
  const ItemRow panelGlassShadows;
  const ItemRow panelGlasses;
  int heldGlassIndex = 0;
};

}  // namespace tortelane::smoothie
