/*
 * Adds the bare kitchen and its two props to a scene and keeps references to the sprites, so it
 * must not be used after they are gone.
 */
#pragma once

#include <array>

#include "levels/common/frame/level_scene_frame.h"
#include "levels/common/scenery/worktop.h"

namespace tortelane {

/// The kitchen with a bare table, and a prop at each end of it.
struct KitchenBackdrop {
  using Props = std::array<SpriteLayout, 2>;
  static constexpr Props kStandingProps{{{"SV_BG_Obj_1.png", {85, 410}, 0, {0.5f, 0}},
                                         {"SV_BG_Obj_2.png", {938, 438}, 0, {0.5f, 0}}}};

  explicit KitchenBackdrop(Node& scene, const Props& layout = kStandingProps)
      : background(scene.addSprite({Worktop::kKitchen, kCentre})),
        table(scene.addSprite(Worktop::kTable)),
        props{&scene.addSprite(layout[0]), &scene.addSprite(layout[1])} {}

  // At most one prop wobbles: the first that is under the finger and not busy. A finger on neither
  // does nothing, and a busy prop is passed over.
  void wobblePropAt(Vec2 finger) const {
    for (Sprite* prop : props) {
      if (prop->holds(finger) && !prop->busy()) return LevelSceneFrame::Rotate_Sprite(*prop);
    }
  }

  Sprite& background;
  Sprite& table;
  const std::array<Sprite*, 2> props;
};

}  // namespace tortelane
