/*
 * Follows one touch through a menu: press() picks an item, track() updates its look as the finger
 * moves, and release() fires it. Between these calls the menu remembers the item only as an
 * address, which pressedItem() looks up among the children before each use.
 */
#include "engine/scene/menu.h"

#include <utility>

namespace tortelane {

MenuItem::MenuItem(std::string_view picture, Handler onPress)
    : Sprite({.picture = picture, .at = {0, 0}}), onPress_(std::move(onPress)) {}

void MenuItem::setSelected(bool selected) {
  if (std::exchange(selected_, selected) == selected || selectedPicture_.empty()) return;
  // Noted at each press, so a picture changed while the item was at rest is the one that returns.
  if (selected) restingPicture_ = pictureName();
  setPicture(selected ? selectedPicture_ : restingPicture_);
}

Menu::Menu()
    : listener_(listen({.began = [this](const Touch& touch) { return press(touch); },
                        .moved = [this](const Touch& touch) { track(touch); },
                        .ended = [this](const Touch& touch) { release(touch); },
                        .swallows = true})) {
  setPosition(kCentre);
}

MenuItem& Menu::addItem(std::string_view picture, MenuItem::Handler onPress) {
  return add<MenuItem>(0, picture, std::move(onPress));
}

void Menu::alignInRow(float gap) {
  const auto widthOf = [](const auto& item) { return item->width() * item->scale().x; };
  float row = -gap;
  for (const auto& item : children()) row += widthOf(item) + gap;
  // Widths 100 and 60 with a gap of 20 make a row of 180 from -90 to 90, with centres at -40 and
  // 60.
  float left = -row / 2;
  for (const auto& item : children()) {
    item->setPosition({left + widthOf(item) / 2, 0});
    left += widthOf(item) + gap;
  }
}

bool Menu::press(const Touch& touch) {
  // A menu that was disabled under the finger never heard it lift.
  if (MenuItem* stale = pressedItem()) stale->setSelected(false);
  // Backwards, so that of overlapping items the one drawn on top gets the touch.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    if (auto* item = dynamic_cast<MenuItem*>(child->get()); item && isOn(*item, touch)) {
      pressed_ = item;
      item->setSelected(true);
      return true;
    }
  }
  return false;
}

void Menu::track(const Touch& touch) {
  if (MenuItem* item = pressedItem()) item->setSelected(isOn(*item, touch));
}

void Menu::release(const Touch& touch) {
  MenuItem* item = pressedItem();
  // Cleared before the handler runs, so the handler finds the press already over.
  pressed_ = nullptr;
  if (!item) return;
  item->setSelected(false);
  if (isOn(*item, touch) && item->onPress_) item->onPress_(*item);
}

bool Menu::isOn(const MenuItem& item, const Touch& touch) const {
  const Rect face{0, 0, item.width(), item.height()};
  return item.enabled() && item.shown() && face.holds(item.fromWindow(touch.location));
}

MenuItem* Menu::pressedItem() const {
  for (const auto& child : children()) {
    // Compares addresses without following `pressed_`, which may point to an item that is gone.
    if (child.get() == pressed_) return dynamic_cast<MenuItem*>(child.get());
  }
  return nullptr;
}

}  // namespace tortelane
