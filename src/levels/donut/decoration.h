#pragma once

#include "levels/common/garnish/paged_tool_panel.h"
#include "levels/common/garnish/pill_sprinkle.h"
#include "levels/common/garnish/syrup_coat.h"

namespace tortelane::donut {

/// Part 4: syrup and sprinkles on the fried donut, in either order. She may go on decorating while
/// the finale plays.
class Decoration : public KitchenStep {
 public:
  Decoration(LevelSceneFrame& scene, int fryCount, Callback decorated);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void update(float seconds) override;

  // For the dining path.
  void Close_Part() override;
  void serve();

 private:
  Sprite& addDonut(int fryCount);
  void NavCall(MenuItem& button);
  void pour();
  void shake();
  void hideHints() const;

  const Callback decorated;

  Sprite& donut;
  SyrupCoat syrupCoat;
  Sprite& toolPanel;
  PagedToolPanel panel;
  SyrupBottle heldSyrup;
  PillSprinkle sprinkles;
  /// A hint layer on the donut itself, on which nothing is shown. Null once the donut is served.
  HintAnimation* donutHint;

  bool syrupDone = false;
  bool decorationDone = false;
};

}  // namespace tortelane::donut
