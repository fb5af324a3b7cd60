/*
 * Carries one icon at a time through a drag. A pick starts it, and it ends either when the icon
 * rises above the drop line or when the finger lifts first; both ends clear the same flag, so only
 * one of them reports true.
 */
#include "levels/common/physics/ingredient_panel.h"

#include <algorithm>
#include <utility>

namespace tortelane {
namespace {

constexpr int kHeldZ = 20;

}  // namespace

IngredientPanel::IngredientPanel(LevelSceneFrame& scene, const Layout& layout)
    : scene(scene), layout(layout) {
  scene.addSprite(layout.panel).run(sequence(delay(0.1f), moveTo(0.3f, layout.panelSlidesTo)));
  for (const Vec2 at : layout.plates) scene.addSprite({"Plate-On-Panel.png", at});
  for (int slot = 0; slot < kSlots; ++slot) {
    icons[slot] = &scene.addSprite({numbered(layout.pictures, slot + 1), layout.iconHomes[slot]});
  }
}

bool IngredientPanel::pick() {
  // Passes over icons already dropped, which are hidden, and those still moving, such as one
  // sliding home.
  const auto touched = std::ranges::find_if(icons, [this](const Sprite* icon) {
    return icon->holds(scene.touchPoint) && icon->visible() && !icon->busy();
  });
  if (touched == icons.end()) return false;

  chosenIndex = static_cast<int>(touched - icons.begin());
  dragging = true;
  Sprite& icon = chosenIcon();
  wobble(icon);
  icon.setZ(kHeldZ);
  if (!layout.heldPictures.empty()) icon.setPicture(numbered(layout.heldPictures, chosen()));
  return true;
}

bool IngredientPanel::follow() {
  if (!dragging) return false;
  Sprite& icon = chosenIcon();
  // The icon rides half its height above the finger: 100 high with a line at 300, it drops once
  // the finger passes 250.
  icon.setPosition(scene.touchPoint + Vec2{0, icon.height() / 2});
  if (icon.y() <= layout.dropLine) return false;

  icon.hide();
  dragging = false;
  return true;
}

bool IngredientPanel::release() {
  // After a drop the flag is already clear, so the hidden icon is not sent home.
  if (!std::exchange(dragging, false)) return false;
  chosenIcon().setPicture(numbered(layout.pictures, chosen()));
  chosenIcon().run(moveTo(0.3f, layout.iconHomes[chosenIndex]));
  return true;
}

}  // namespace tortelane
