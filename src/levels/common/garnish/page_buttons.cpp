/*
 * Builds the two page buttons as one menu row and keeps their state in the nodes themselves. The
 * opacity that setBright writes is what isBright reads back, and running actions tell whether a
 * button already pulses or a press comes too soon.
 */
#include "levels/common/garnish/page_buttons.h"

namespace tortelane {
namespace {

constexpr Vec2 kMenu{512, 200};
constexpr int kNextTag = 501;
constexpr int kPreviousTag = 502;
constexpr int kDimmed = 150;

}  // namespace

PageButtons::PageButtons(LevelSceneFrame& scene, float gap, int z, const MenuItem::Handler& NavCall)
    : toolPanelMenu(scene.add<Menu>(z)),
      prevButton(toolPanelMenu.addItem("Setting_prev.png", NavCall)),
      nextButton(toolPanelMenu.addItem("Setting_next.png", NavCall)) {
  toolPanelMenu.setPosition(kMenu);
  toolPanelMenu.alignInRow(gap);
  prevButton.setTag(kPreviousTag);
  nextButton.setTag(kNextTag);
  prevButton.setScale(0);
  nextButton.setScale(0);
  setBright(false, true);
}

void PageButtons::growIn(float wait) const {
  for (MenuItem* button : {&prevButton, &nextButton}) {
    button->run(sequence(delay(wait), scaleTo(0.3f, 1)));
  }
}

void PageButtons::setBright(bool previous, bool next) const {
  prevButton.setOpacity(previous ? 255 : kDimmed);
  // Only 255 counts as bright, so a button at kDimmed is refused by callers that ask isBright.
  nextButton.setOpacity(next ? 255 : kDimmed);
}

void PageButtons::beckon(MenuItem& button, float pause) {
  if (!button.busy()) FxEffects::Indication_Circle_Large(button, 0.2f, pause);
}

bool PageButtons::tooSoon(float pause) const {
  if (toolPanelMenu.busy()) return true;
  // This delay moves nothing: it keeps the menu busy for the length of the pause, which the check
  // above reads.
  toolPanelMenu.run(delay(pause));
  return false;
}

}  // namespace tortelane
