/*
 * Shows five plates of chopped fruit and keeps each dish together with its four pieces. Dish and
 * pieces are separate sprites, so carrying a plate or sending it home places the pieces anew from
 * pieceOffset. plateAt finds the plate under the finger, take and follow carry it, and goHome or
 * pour ends the drag. After a pour its pieces stay in the jar, so vanish has to be told which
 * plate that was.
 */
#include "levels/sandwich/fruit_plates.h"

#include <algorithm>

#include "levels/common/appliances/jam_juicer.h"

namespace tortelane::sandwich {
namespace {

constexpr int kPlates = 5;
constexpr Vec2 kFirstPlate{137, 147};
constexpr Vec2 kSpacing{188, 0};
constexpr int kPanelZ = 10;
constexpr int kHeldZ = 12;
constexpr Vec2 kAboveFinger{0, 50};

constexpr Vec2 kFirstPlatePieces[] = {{40, 40}, {-50, 40}, {40, 20}, {-50, 20}};
constexpr Vec2 kOtherPlatePieces[] = {{30, 30}, {-30, 30}, {30, 10}, {-30, 10}};

constexpr Vec2 kOverJar{400, 655};

struct Tumble {
  Vec2 onPlate;
  float wait;
  Vec2 through;
  Vec2 to;
};

// One entry for each piece, in the order of Plate::pieces. onPlate is an offset from kOverJar,
// while through and to are points in the scene.
constexpr Tumble kTumbles[] = {
    {{30, 40}, 0.1f, {580, 630}, {560, 560}},
    {{-50, 40}, 0.2f, {430, 630}, {430, 565}},
    {{30, 20}, 0.3f, {509, 630}, {509, 555}},
    {{-50, 20}, 0.1f, {470, 630}, {470, 601}},
};
// The earliest pieces wait 0.1 seconds and then make two moves of half a second each.
constexpr float kFirstLanding = 1.1f;

}  // namespace

FruitPlates::Plate::Plate(Node& scene, int fruit)
    : fruit(fruit),
      dish(scene.addSprite(
          {.picture = "Plate-On-Panel.png", .at = home(), .z = kPanelZ, .opacity = 0})) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    pieces[i] =
        &scene.addSprite({.picture = JamJuicer::piecePicture(fruit, static_cast<int>(i) + 1),
                          .at = home() + pieceOffset(i),
                          .z = kPanelZ,
                          .scale = 0});
  }
}

Vec2 FruitPlates::Plate::home() const {
  // Fruits count from 1, so plate 3 stands at x 137 + 2 * 188 = 513.
  return kFirstPlate + kSpacing * static_cast<float>(fruit - 1);
}

Vec2 FruitPlates::Plate::pieceOffset(std::size_t piece) const {
  return (fruit == 1 ? kFirstPlatePieces : kOtherPlatePieces)[piece];
}

void FruitPlates::Plate::take(Vec2 finger) const {
  follow(finger);
  // Lifted over the other plates, which stand at kPanelZ.
  dish.setZ(kHeldZ);
  for (Sprite* piece : pieces) piece->setZ(kHeldZ);
}

void FruitPlates::Plate::follow(Vec2 finger) const {
  dish.setPosition(finger + kAboveFinger);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    pieces[i]->setPosition(dish.position() + pieceOffset(i));
  }
}

void FruitPlates::Plate::goHome() const {
  dish.run(moveTo(0.2f, home()));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    pieces[i]->run(moveTo(0.2f, home() + pieceOffset(i)));
  }
}

void FruitPlates::Plate::pour(int jarFrontZ) const {
  dish.stopActions();
  dish.setPosition(kOverJar);
  dish.run(sequence(delay(0.1f), rotateTo(0.5f, 30)));
  // Runs beside the tilt, which is over at 0.6 seconds. The last piece, with its wait of 0.3,
  // lands at 1.3, so the dish shrinks away only after the fruit has left it.
  dish.run(sequence(delay(1.7f), scaleTo(0.1f, 0)));

  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto& [onPlate, wait, through, to] = kTumbles[i];
    pieces[i]->setPosition(kOverJar + onPlate);
    pieces[i]->setZ(jarFrontZ - 3);
    pieces[i]->run(sequence(delay(wait), together(moveTo(0.5f, through), rotateBy(0.2f, 360)),
                            moveTo(0.5f, to)));
  }
  pieces.back()->run(
      sequence(delay(kFirstLanding), FxSoundAction::create("Ph2_fruit put in mixer.mp3", 1)));
}

FruitPlates::FruitPlates(Node& scene) {
  // The vector is filled only here, so the pointers that plateAt gives out are not upset by later
  // growth.
  for (int fruit = 1; fruit <= kPlates; ++fruit) plates.emplace_back(scene, fruit);
}

const FruitPlates::Plate* FruitPlates::plateAt(Vec2 point) const {
  const auto plate = std::ranges::find_if(plates, [&](const Plate& it) { return it.holds(point); });
  return plate == plates.end() ? nullptr : &*plate;
}

void FruitPlates::appear(float wait) const {
  for (const Plate& plate : plates) {
    plate.dish.run(sequence(delay(wait), fadeIn(0.3f)));
    for (Sprite* piece : plate.pieces) {
      piece->run(sequence(delay(wait), scaleTo(0.3f, JamJuicer::pieceScale(plate.fruit))));
    }
  }
}

void FruitPlates::vanish(float wait, const Plate& poured) const {
  for (const Plate& plate : plates) {
    plate.dish.run(sequence(delay(wait), fadeOut(0.3f)));
    // Compared by address, so the caller must pass the plate that plateAt found and not a copy.
    if (&plate == &poured) continue;
    for (Sprite* piece : plate.pieces) piece->run(sequence(delay(wait), scaleTo(0.3f, 0)));
  }
}

}  // namespace tortelane::sandwich
