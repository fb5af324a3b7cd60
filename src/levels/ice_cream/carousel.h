#pragma once

#include <array>
#include <functional>
#include <optional>

#include "kit/prelude.h"
#include "levels/ice_cream/topping.h"

namespace tortelane::ice_cream {

/// The cart of toppings: a tab for each category, and a strip that pages through the category's
/// items four at a time. It is made of menus, so it takes its own touches.
class Carousel {
 public:
  /// Told the topping that she has tapped, and where it stands.
  using Handler = std::function<void(Topping, Vec2)>;

  Carousel(Node& layer, Handler chosen);
  Carousel(const Carousel&) = delete;

  void DisabledBottomPanel() { setTabsEnabled(false); }
  void EnabledBottomPanel() { setTabsEnabled(true); }

 private:
  struct Category {
    MenuItem* tab;
    Menu* menu;
    std::array<MenuItem*, kToppingsPerCategory> items;
  };

  void addCategory(Node& layer, Menu& tabMenu, int index);
  MenuItem& addArrow(Menu& menu, Vec2 at, int step);

  void ActionOnBottomPanel(int tab);
  void ScrollNextPreviousAction(MenuItem& arrow, int step);
  void ActionOnScroll(MenuItem& item, Topping topping);

  void selectedEffect(int tab);
  void setTabsEnabled(bool enabled);
  void updateArrows();
  void showPage();

  const Handler chosen;
  std::array<Category, kCategories> categories;
  std::array<int, kCategories> pageOfCategory{};
  MenuItem* nextArrow;
  MenuItem* previousArrow;

  int selectedTab = 0;
  /// None until her first tap on a tab, so even the one that starts out selected answers it.
  std::optional<int> currentCategory;
};

}  // namespace tortelane::ice_cream
