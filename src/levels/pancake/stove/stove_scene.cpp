/*
 * Builds the stove table, hands six cooking steps to the kitchen in their playing order, and goes
 * on to the jam scene after the last.
 */
#include "levels/pancake/stove/stove_scene.h"

#include "levels/pancake/jam/jam_scene.h"

namespace tortelane {
namespace {

constexpr SpriteLayout kScenery[] = {
    {"black_Panel_L.png", {260, 440}, 1},
    {"black_Panel_R.png", {766, 440}, 1},
    {"cake_view_Stove.png", {258, 481}, 1},
    {"cake_view_PanCakes_Plate.png", pancake::Plating::kPlate, 1},
};

}  // namespace

cake_inside::cake_inside()
    : Kitchen({.particlesZ = 100000, .hintLayers = kWithSlotHints}, Table::Clothed),
      pan(setUpStove()),
      knob(*this),
      butter(*this),
      oilSpray(*this),
      ladle(*this, pan),
      flipping(*this, pan),
      plating(*this, pan) {
  cookInOrder({&knob, &butter, &oilSpray, &ladle, &flipping, &plating}, 1, [this] { re(); });
}

// Runs from the initialiser of `pan`, which must stay declared ahead of the steps: three of them
// are constructed with it.
pancake::Pan cake_inside::setUpStove() {
  addBackdrop("black_BG_iPad.png", kCentre, 1);
  for (const SpriteLayout& layout : kScenery) addSprite(layout);
  return pancake::Pan(*this);
}

void cake_inside::re() {
  audio().stopAll();
  partSwitch.toScene(3, PanCake_Subview4::scene);
}

}  // namespace tortelane
