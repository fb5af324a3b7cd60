/*
 * Builds a tabbed and paged picker out of menus and passes each tapped item to a handler. The
 * items of all categories are created once and share the same four points; scale decides what she
 * sees, 1 for the current page and 0 for the rest. Tabs and arrows change selectedTab or
 * pageOfCategory, and showPage() then brings the strip into line with them. Each category keeps
 * its own page, so a tab reopens where she left it.
 */
#include "levels/ice_cream/carousel.h"

#include "levels/ice_cream/stall.h"

namespace tortelane::ice_cream {
namespace {

constexpr int kTabsZ = 11;
constexpr int kArrowsZ = 12;
constexpr int kStripZ = 15;
constexpr SpriteLayout kCart[] = {
    {"FD_panel_Bottom.png", {372.25f, 165.29f}, 10},
    {"FD_Panel_Item_Selected_Top_Outer.png", {370.30f, 264.08f}, kStripZ},
    {"FD_Panel_Item_Selected_Top_Inner.png", {370.30f, 264.08f}, kStripZ},
};
constexpr Vec2 kTabs[kCategories] = {{178.50f, 165.29f}, {384, 165.32f}, {577.01f, 165.32f}};

/// Where the menus of the arrows and the items stand.
constexpr Vec2 kStripOrigin{0, -10};
constexpr Vec2 kNextArrow{615.92f, 276.10f};
constexpr Vec2 kPreviousArrow{124.68f, 276.10f};
constexpr Vec2 kStripPoints[] = {
    {175.58f, 275.11f}, {280.58f, 275.11f}, {385.58f, 275.11f}, {490.58f, 275.11f}};
constexpr int kPerPage = std::ssize(kStripPoints);
// Pages count from 0. The - 1 keeps a full last page from adding an empty one: 8 items give 7 / 4
// = 1, where 8 / 4 would give 2.
constexpr int kLastPage = (kToppingsPerCategory - 1) / kPerPage;
constexpr int kDimmed = 150;

std::string tabPicture(int tab, bool selected) {
  return fmt::format("Panel_Bottom_{}_{}.png", tab + 1, selected ? 2 : 1);
}

Menu& addMenu(Node& layer, Vec2 at, int z) {
  Menu& menu = layer.add<Menu>(z);
  menu.setPosition(at);
  return menu;
}

// Disabling the arrow is what keeps the page in range, because ScrollNextPreviousAction() adds its
// step without a check.
void setUsable(MenuItem& arrow, bool usable) {
  arrow.setEnabled(usable);
  arrow.setOpacity(usable ? 255 : kDimmed);
}

void TapEffectsMenu(MenuItem& item) {
  // Ends a bounce or a grow-in that is still running, so that two scalings don't compete. The new
  // one finishes at 1 in either case.
  item.stopActions();
  item.run(scaleThrough(0.2f, {0.8f, 1}));
}

}  // namespace

Carousel::Carousel(Node& layer, Handler chosen) : chosen(std::move(chosen)) {
  for (const SpriteLayout& part : kCart) layer.addSprite(part);
  Menu& tabMenu = addMenu(layer, {0, 0}, kTabsZ);
  for (int index = 0; index < kCategories; ++index) addCategory(layer, tabMenu, index);

  Menu& arrowMenu = addMenu(layer, kStripOrigin, kArrowsZ);
  nextArrow = &addArrow(arrowMenu, kNextArrow, +1);
  nextArrow->setRotation(180);
  previousArrow = &addArrow(arrowMenu, kPreviousArrow, -1);

  // These calls follow the pointers through all the categories and both arrows, so they must come
  // after everything has been added.
  selectedEffect(0);
  updateArrows();
  for (int item = 0; item < kPerPage; ++item) categories.front().items[item]->setScale(1);
}

void Carousel::addCategory(Node& layer, Menu& tabMenu, int index) {
  Category& category = categories[index];
  // The handlers hold `this`, so the carousel must stay at its address as long as its menus can be
  // tapped.
  category.tab = &tabMenu.addItem(tabPicture(index, false),
                                  [=, this](MenuItem&) { ActionOnBottomPanel(index); });
  category.tab->setPosition(kTabs[index]);

  category.menu = &addMenu(layer, kStripOrigin, kStripZ);
  for (int i = 0; i < kToppingsPerCategory; ++i) {
    MenuItem& item = category.menu->addItem(
        fmt::format("Icecream_Panel_{}_{}.png", index + 1, i + 1), [=, this](MenuItem& tapped) {
          ActionOnScroll(tapped, {index, i});
        });
    item.setAnchor({0, 0.5f});
    // Item 5, for example, gets point 5 % 4 = 1, the second one, and belongs to page 5 / 4 = 1.
    item.setPosition(kStripPoints[i % kPerPage]);
    item.setScale(0);
    category.items[i] = &item;
  }
}

MenuItem& Carousel::addArrow(Menu& menu, Vec2 at, int step) {
  MenuItem& arrow = menu.addItem("Common_next_button.png", [=, this](MenuItem& tapped) {
    ScrollNextPreviousAction(tapped, step);
  });
  arrow.setAnchor({1, 0.5f});
  arrow.setPosition(at);
  return arrow;
}

void Carousel::ActionOnBottomPanel(int tab) {
  if (tab == currentCategory) return;
  currentCategory = tab;
  Stall::TapSound();
  selectedEffect(tab);
  TapEffectsMenu(*categories[tab].tab);
  showPage();
}

void Carousel::ScrollNextPreviousAction(MenuItem& arrow, int step) {
  audio().play("Other button.mp3");
  TapEffectsMenu(arrow);
  pageOfCategory[selectedTab] += step;
  showPage();
}

void Carousel::ActionOnScroll(MenuItem& item, Topping topping) {
  TapEffectsMenu(item);
  Stall::TapSound();
  // Items are anchored at their left edge, so half the width is added to report the middle. One at
  // x 175.58 that is 80 wide gives 215.58.
  chosen(topping, item.position() + Vec2{item.width() / 2, 0});
}

void Carousel::selectedEffect(int tab) {
  selectedTab = tab;
  for (int index = 0; index < kCategories; ++index) {
    categories[index].tab->setPicture(tabPicture(index, index == tab));
    // The strips of all categories lie on top of each other, so just the selected one may take
    // touches.
    categories[index].menu->setEnabled(index == tab);
  }
}

void Carousel::setTabsEnabled(bool enabled) {
  for (const Category& category : categories) category.tab->setEnabled(enabled);
}

void Carousel::updateArrows() {
  const int page = pageOfCategory[selectedTab];
  setUsable(*previousArrow, page > 0);
  setUsable(*nextArrow, page < kLastPage);
}

void Carousel::showPage() {
  updateArrows();
  for (const Category& category : categories) {
    for (MenuItem* item : category.items) {
      // An item still growing from the page before would otherwise carry on to full size after
      // being set to 0.
      item->stopActions();
      item->setScale(0);
    }
  }
  const Category& shown = categories[selectedTab];
  for (int i = 0; i < kToppingsPerCategory; ++i) {
    if (i / kPerPage == pageOfCategory[selectedTab]) {
      shown.items[i]->run(ease(backOut, scaleTo(0.3f, 1)));
    }
  }
}

}  // namespace tortelane::ice_cream
