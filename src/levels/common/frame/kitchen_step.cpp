/*
 * Parks everything a step has added or taken over through own(), so that closing it clears its
 * nodes together.
 */
#include "levels/common/frame/kitchen_step.h"

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

void KitchenStep::Close_Part() {
  for (Node* node : owned) stopAndPark(*node);
}

Sprite& KitchenStep::addSprite(const SpriteLayout& layout) { return own(scene.addSprite(layout)); }

void stopAndPark(Node& node) {
  // Stopped first, so that no running move carries it back.
  node.stopActions();
  node.park();
}

}  // namespace tortelane
