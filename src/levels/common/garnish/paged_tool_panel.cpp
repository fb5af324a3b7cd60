/*
 * Tracks the page on show and the number of the held tool, and moves the sprites to match. A touch
 * goes through touchedTool and pick, and putBack ends the hold. Since shown() is worked out from
 * `page`, sprites must be handled before `page` changes.
 */
#include "levels/common/garnish/paged_tool_panel.h"

#include <utility>

namespace tortelane {

PagedToolPanel::PagedToolPanel(LevelSceneFrame& scene, const Layout& layout,
                               const MenuItem::Handler& NavCall)
    : buttons(scene, layout.buttonGap, layout.buttonsZ, NavCall),
      first(scene, layout.first),
      second(scene, layout.second),
      scene(scene) {}

void PagedToolPanel::EnterToolPanel(Page entered, float wait) {
  page = entered;
  held = 0;
  shown().growIn(wait);
}

void PagedToolPanel::ExitToolPanel(float wait) {
  // Shrinks before the page is cleared: with Page::None, shown() means the first page, and the
  // second would stay in view.
  shown().shrinkAway(wait);
  page = Page::None;
}

void PagedToolPanel::clearAway() {
  freeze();
  stopAndPark(buttons.toolPanelMenu);
  for (const ToolPage* tools : {&first, &second}) {
    for (int number = 1; number <= ToolPage::kTools; ++number) stopAndPark(tools->item(number));
    stopAndPark(tools->held);
  }
}

bool PagedToolPanel::accepts(const MenuItem& button) const {
  return page != Page::None && PageButtons::isBright(button) && !shown().changing();
}

void PagedToolPanel::turnPage(MenuItem& button, std::string_view sound) {
  const bool forwards = buttons.isNext(button);
  // Must come before the page changes, because EnterToolPanel zeroes `held` and putBack would then
  // find nothing to return.
  putBack();
  button.stopActions();
  wobble(button);
  audio().play(sound);
  ExitToolPanel(0);
  EnterToolPanel(forwards ? Page::Second : Page::First, 0.4f);
  buttons.setBright(forwards, !forwards);
}

void PagedToolPanel::beckonFrom(Page finished, float pause) const {
  if (page != finished) return;
  PageButtons::beckon(page == Page::First ? buttons.nextButton : buttons.prevButton, pause);
}

int PagedToolPanel::touchedTool() const {
  // A tool already in the hand blocks another pick until it is put back or emptied.
  return page == Page::None || held != 0 ? 0 : shown().itemAt(scene.touchPoint);
}

void PagedToolPanel::pick(int number) {
  held = number;
  shown().take(number, scene.touchPoint);
}

void PagedToolPanel::putBack() {
  if (held == 0) return;
  // The number is cleared as it is read, so a second putBack does nothing.
  Sprite& item = shown().item(std::exchange(held, 0));
  scene.releaseTool(item, shown().held, item.position(), 0.2f);
}

}  // namespace tortelane
