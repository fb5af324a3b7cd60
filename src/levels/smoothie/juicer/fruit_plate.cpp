/*
 * Keeps a plate and its four pieces of fruit together while they are lifted, carried, sent home or
 * tipped into the jar. Each slot has a table row of positions, and placing goes through arrange,
 * which sets the pieces at offsets from the plate. Tipping is the end of the way: it marks the
 * plate used, and the pieces then move by their own actions.
 */
#include "levels/smoothie/juicer/fruit_plate.h"

#include "levels/smoothie/handling.h"

namespace tortelane::smoothie {
namespace {

constexpr std::string_view kPlate = "Plate-On-Panel.png";
constexpr float kPlateScale = 1.2f;
constexpr int kPanelZ = 4;
constexpr int kCarriedZ = 10;

/// Its pieces are drawn twice as large as the others.
constexpr int kKiwi = 3;

// Offsets from the plate's position, in the order of parts 1 to 4.
constexpr FruitPlate::Offsets kSpread{{{30, 40}, {-50, 40}, {30, 20}, {-50, 20}}};
constexpr FruitPlate::Offsets kHeaped{{{20, 20}, {-30, 20}, {10, 1}, {-30, 10}}};
constexpr FruitPlate::Offsets kKiwiHeap{{{10, 30}, {-60, 20}, {30, 5}, {-20, 10}}};

struct Slot {
  Vec2 home;
  Vec2 arrow;
  const FruitPlate::Offsets& built;
  const FruitPlate::Offsets& carried;
  Vec2 tippingPoint;
  Vec2 burst;
  /// Where each piece crosses the jar's mouth, and where it comes to lie.
  std::array<float, 4> mouthX;
  std::array<Vec2, 4> inJar;
};

constexpr Slot kSlots[kFruits] = {
    {.home = {261, 155},
     .arrow = {259, 296},
     .built = kSpread,
     .carried = kSpread,
     .tippingPoint = {290, 765},
     .burst = {382, 600},
     .mouthX = {450, 330, 409, 370},
     .inJar = {{{450, 580}, {330, 585}, {409, 575}, {370, 621}}}},
    {.home = {504, 155},
     .arrow = {501, 296},
     .built = kHeaped,
     .carried = kHeaped,
     .tippingPoint = {300, 755},
     .burst = {487, 589},
     .mouthX = {480, 330, 409, 370},
     .inJar = {{{450, 570}, {350, 585}, {409, 560}, {370, 560}}}},
    {.home = {753, 155},
     .arrow = {748, 296},
     .built = kSpread,
     .carried = kKiwiHeap,
     .tippingPoint = {300, 755},
     .burst = {487, 589},
     .mouthX = {480, 330, 409, 370},
     .inJar = {{{430, 580}, {330, 570}, {409, 575}, {370, 560}}}},
};
constexpr float kTilt = 30;
constexpr float kMouthY = 650;
constexpr float kTumbleAfter[] = {0.1f, 0.2f, 0.3f, 0.1f};

}  // namespace

FruitPlate::FruitPlate(Node& scene, int slot)
    : fruit(fruitOfTurn(slot)),
      slot(slot),
      plate(scene.addSprite({.picture = kPlate, .z = kPanelZ, .scale = kPlateScale})) {
  // The part number is raised before it is used, so the pictures run from 1 to 4.
  for (int part = 0; Sprite * &piece : plateFruits) {
    piece = &scene.addSprite({.picture = fmt::format("Ph2_p2_Fruits_{}_Part{}.png", fruit, ++part),
                              .z = kPanelZ,
                              .scale = fruit == kKiwi ? 0.5f : 1});
  }
  arrange(kSlots[slot].home, builtOffsets());
}

Arrow FruitPlate::arrow() const { return {kSlots[slot].arrow}; }

void FruitPlate::lift() const { plate.setPicture("Plate-On-Panel_shdw.png"); }

void FruitPlate::carryTo(Vec2 at) const {
  plate.setZ(kCarriedZ);
  for (Sprite* piece : plateFruits) piece->setZ(kCarriedZ + 1);
  arrange(at, kSlots[slot].carried);
}

void FruitPlate::goHome() const {
  plate.setPicture(kPlate);
  // In the last row the built and the carried arrangement differ, so the pieces are laid out again
  // as they were at first.
  arrange(kSlots[slot].home, slot == kFruits - 1 ? builtOffsets() : kSlots[slot].carried);
}

Vec2 FruitPlate::tip(int jarZ) {
  const Slot& way = kSlots[slot];
  // Set at once, so the plate cannot be picked again while it is still tipping.
  plateUsed = true;
  arrange(way.tippingPoint, kSpread);
  // The plate goes behind the pieces and both behind the jar's front: 2, 3 and 4 for a front at 4.
  plate.setZ(jarZ - 2);
  plate.run(sequence(delay(0.1f), rotateTo(0.5f, kTilt)));
  // Runs beside the tilt, not after it. The last piece lands at 0.3 + 0.5 + 0.5 = 1.3, so the
  // plate shrinks away when it is empty.
  plate.run(sequence(delay(1.7f), scaleTo(0.1f, 0)));
  for (std::size_t i = 0; i < plateFruits.size(); ++i) {
    plateFruits[i]->setZ(jarZ - 1);
    plateFruits[i]->run(
        sequence(delay(kTumbleAfter[i]),
                 together(moveTo(0.5f, {way.mouthX[i], kMouthY}), rotateBy(0.2f, 360)),
                 moveTo(0.5f, way.inJar[i])));
  }
  return way.burst;
}

void FruitPlate::hidePieces() const {
  for (Sprite* piece : plateFruits) piece->hide();
}

const FruitPlate::Offsets& FruitPlate::builtOffsets() const {
  // The kiwi's heap takes precedence over the row's arrangement.
  return fruit == kKiwi ? kKiwiHeap : kSlots[slot].built;
}

void FruitPlate::arrange(Vec2 at, const Offsets& offsets) const {
  plate.setPosition(at);
  for (std::size_t i = 0; i < plateFruits.size(); ++i) plateFruits[i]->setPosition(at + offsets[i]);
}

}  // namespace tortelane::smoothie
