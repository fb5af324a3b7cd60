#pragma once

#include "levels/common/garnish/page_buttons.h"
#include "levels/common/garnish/tool_page.h"

namespace tortelane {

/// Two pages of five tools with buttons to switch between them, and the one tool in the child's
/// hand. The board behind them, the hints and the voices are each recipe's own.
class PagedToolPanel {
 public:
  enum class Page { None, First, Second };

  struct Layout {
    float buttonGap;
    int buttonsZ;
    ToolPage::Layout first;
    ToolPage::Layout second;
  };

  PagedToolPanel(LevelSceneFrame& scene, const Layout& layout, const MenuItem::Handler& NavCall);

  Page currentPage() const { return page; }
  void EnterToolPanel(Page entered, float wait);
  void ExitToolPanel(float wait);
  /// The tools stay in view, but none can be picked any more.
  void freeze() { page = Page::None; }
  /// Stops and parks the buttons and all the tools.
  void clearAway();

  /// Whether a press would turn the page: the button is bright and the page has settled.
  bool accepts(const MenuItem& button) const;
  void turnPage(MenuItem& button, std::string_view sound);
  /// Makes the button to the other page pulse, if `finished` is the page on show.
  void beckonFrom(Page finished, float pause = 0.3f) const;

  /// The number of the tool under the finger on the page on show, or 0.
  int touchedTool() const;
  /// The number of the tool in the hand, or 0.
  int heldIndex() const { return held; }
  bool holding(Page from) const { return held != 0 && page == from; }
  void pick(int number);
  /// Sends the tool in the hand, if any, back to the panel.
  void putBack();
  /// For a tool that was used up: the hand is empty, and the recipe sees to the sprites.
  void emptyHand() { held = 0; }

  const PageButtons buttons;
  const ToolPage first;
  const ToolPage second;

 private:
  const ToolPage& shown() const { return page == Page::Second ? second : first; }

  LevelSceneFrame& scene;
  Page page = Page::None;
  int held = 0;
};

}  // namespace tortelane
