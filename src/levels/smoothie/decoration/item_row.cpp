/*
 * Makes five numbered sprites from one picture pattern and moves them between their homes and the
 * parking place.
 */
#include "levels/smoothie/decoration/item_row.h"

#include "levels/common/frame/kitchen_step.h"

namespace tortelane::smoothie {

ItemRow::ItemRow(Node& scene, const Layout& layout) : layout(layout) {
  for (int number = 0; Sprite * &item : items) {
    item = &scene.addSprite({numbered(layout.pictures, ++number), kParked, layout.z});
  }
}

int ItemRow::itemAt(Vec2 point) const {
  // Counted down, so that where two items overlap the one added later wins.
  for (int number = kItems; number >= 1; --number) {
    if ((*this)[number].holds(point)) return number;
  }
  return 0;
}

void ItemRow::restorePicture(int number) const {
  (*this)[number].setPicture(numbered(layout.pictures, number));
}

void ItemRow::sendAllHome() const {
  for (int number = 1; number <= kItems; ++number) sendHome(number);
}

void ItemRow::sendAllHome(float wait) const {
  // Unlike the other overload, this keeps the items busy until they arrive.
  for (int i = 0; i < kItems; ++i) items[i]->run(sequence(delay(wait), place(layout.homes[i])));
}

void ItemRow::park() const {
  for (Sprite* item : items) stopAndPark(*item);
}

}  // namespace tortelane::smoothie
