#pragma once

#include "levels/common/garnish/page_buttons.h"
#include "levels/jelly/garnish/shakers.h"
#include "levels/jelly/garnish/syrups.h"
#include "levels/jelly/garnish/toppers.h"

namespace tortelane::jelly {

/// The panel with its three pages. The jellies are done with syrup on one of them, sprinkles on one
/// of them, and a fruit on each.
class Garnish : public KitchenStep {
 public:
  Garnish(LevelSceneFrame& scene, ServingTable& table, Callback garnished);

  void onTouchesBegan() override;
  void onTouchesMoved() override { panelPage->onTouchesMoved(); }
  void onTouchesEnded() override { panelPage->onTouchesEnded(); }
  void update(float seconds) override;

 private:
  void NavCall(MenuItem& button);
  void turnForwards();
  void turnBack();
  void turnTo(GarnishPage& next, float toolScale);

  ServingTable& table;
  const Callback garnished;
  const PageButtons buttons;
  Syrups syrupItems;
  Shakers sprinkleItems;
  Toppers fruitItems;
  GarnishPage* panelPage = &syrupItems;
};

}  // namespace tortelane::jelly
