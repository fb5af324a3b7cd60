/*
 * Wraps small jobs of the kit in single calls: two setters that take unsigned numbers for the
 * number steps, a sound, a hit test, and makers that hand back the node they added.
 */
#include "kit/unused/spare_helpers.h"

#include "kit/prelude.h"

namespace tortelane {

void applyGlobalZ(Node& node, unsigned z) { node.setGlobalZ(static_cast<float>(z)); }

void applyTag(Node& node, unsigned tag) { node.setTag(static_cast<int>(tag)); }

void TapButtonSound() { audio().play("tap button.mp3"); }

bool isObjectIntersect(const Node& node, Vec2 point, const Node& space) {
  // With no parent, or with `space` as the parent, the point is tested as given; otherwise it goes
  // by way of the window into the parent's space.
  if (!node.parent() || node.parent() == &space) return node.holds(point);
  return node.holds(node.parent()->fromWindow(space.toWindow()(point)));
}

Sprite& createBackground(Node& parent, std::string_view picture, Vec2 at) {
  return createSprite(parent, picture, at);
}

MenuItem& createButton(Node& parent, std::string_view normal, std::string_view selected, Vec2 at,
                       int z, MenuItem::Handler onPress) {
  // The button gets a menu of its own, which carries the position and z; moving the returned item
  // shifts it within that menu.
  auto& menu = parent.add<Menu>(z);
  menu.setPosition(at);
  MenuItem& button = menu.addItem(normal, std::move(onPress));
  button.setSelectedPicture(selected);
  return button;
}

Label& createLabel(Node& parent, std::string_view text, const LabelStyle& style, Vec2 at,
                   Vec2 anchor, int tag, int z) {
  auto& label = parent.add<Label>(z, text, style, at);
  label.setAnchor(anchor);
  label.setTag(tag);
  return label;
}

}  // namespace tortelane
