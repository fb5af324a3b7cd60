/*
 * Holds the garnish step's pages and buttons, and hands each touch to the page that is open.
 */
#pragma once

#include "levels/common/garnish/page_buttons.h"
#include "levels/smoothie/decoration/garnish_pages.h"

namespace tortelane::smoothie {

/// Three pages on the panel: sprinkles, straws and fruit. One of each finishes the smoothie.
class Garnish : public KitchenStep {
 public:
  Garnish(LevelSceneFrame& scene, const Counter& counter, Glass& glass, Callback garnished);

  void onTouchesBegan() override { currentPage->onTouchesBegan(); }
  void onTouchesMoved() override { currentPage->onTouchesMoved(); }
  void onTouchesEnded() override { currentPage->onTouchesEnded(); }
  void update(float seconds) override;

 private:
  void NavCall(MenuItem& button);
  void turnForwards();
  void turnBack();
  void turnTo(GarnishPage& page);

  const Callback garnished;
  // The order of these members matters: `work` binds to a button of `buttons`, and the pages keep
  // a reference to `work`, so each must be built before its users.
  const PageButtons buttons;
  GarnishPage::Work work;
  ShakerPage shakers;
  StrawPage straws;
  FruitPage fruits;
  GarnishPage* currentPage = &shakers;
};

}  // namespace tortelane::smoothie
