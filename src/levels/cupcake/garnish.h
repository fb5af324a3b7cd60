#pragma once

#include "levels/common/garnish/paged_tool_panel.h"
#include "levels/common/garnish/pill_sprinkle.h"
#include "levels/cupcake/bakeware.h"

namespace tortelane::cupcake {

/// Part 4 ends: sprinkles, if she likes, and a fruit on each cupcake.
class Garnish : public KitchenStep {
 public:
  /// Its tools begin to appear after `wait`. `garnished` is called when both cupcakes have a fruit.
  Garnish(LevelSceneFrame& scene, const Cups& cups, float wait, Callback garnished);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

  /// For the dining path.
  void Close_Part() override;

 private:
  void NavCall(MenuItem& button);
  void pointAtPage(float wait);
  void shake();
  void carryFruit();
  void top(int side);
  void LastTool_Complete_p4();

  const Callback garnished;
  const Cups& cups;
  PagedToolPanel panel;
  PillSprinkle sprinkles;
  std::array<bool, 2> hasFruit{};
};

}  // namespace tortelane::cupcake
