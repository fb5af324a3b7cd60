/*
 * Handles the touches for a page of tools: a touch on a tool sets `selected`, emptyHand() clears
 * it, and while it is 0 moves and releases do nothing.
 */
#include "levels/jelly/garnish/garnish_page.h"

namespace tortelane::jelly {

// `layout` is kept by reference, so it must outlive the page.
GarnishPage::GarnishPage(LevelSceneFrame& scene, ServingTable& table, const Layout& layout)
    : KitchenStep(scene), table(table), layout(layout) {
  for (int number = 1; number <= kTools; ++number) {
    tools[number - 1] = &addSprite(
        {.picture = numbered(layout.pictures, number), .at = placeOf(number), .z = 5, .scale = 0});
  }
}

void GarnishPage::scaleTools(float scale) const {
  for (Sprite* each : tools) each->setScale(scale);
}

void GarnishPage::onTouchesBegan() {
  for (int number = 1; number <= kTools; ++number) {
    const Sprite& each = tool(number);
    if (!each.visible() || each.busy() || !each.holds(scene.touchPoint)) continue;
    selected = number;
    scene.stopActions();
    scene.hideAllHints();
    audio().play(kTap);
    return pick();
  }
}

void GarnishPage::onTouchesMoved() {
  if (selected != 0) follow(scene.touchPoint);
}

void GarnishPage::onTouchesEnded() {
  if (selected == 0) return;
  // Comes before emptyHand(), which clears the `selected` that putBack() goes by.
  putBack();
  emptyHand();
}

void GarnishPage::emptyHand() {
  selected = 0;
  scene.settingPanel.ShowSettingPanel();
  scene.hideAllHints();
}

}  // namespace tortelane::jelly
