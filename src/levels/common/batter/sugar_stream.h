#pragma once

#include <span>

#include "kit/prelude.h"

namespace tortelane {

/// Sugar running from a packet: a grain at each point of `path`, appearing one after another and
/// vanishing in the same order. Grain i shows from 0.05 i to 0.7 + 0.1 i seconds after `wait`. It
/// is silent.
inline void pourSugarGrains(Node& scene, std::string_view picture, int z,
                            std::span<const Vec2> path, float wait = 0) {
  for (float lag = 0; const Vec2 at : path) {
    Sprite& grain = scene.addSprite({.picture = picture, .at = at, .z = z, .opacity = 0});
    grain.run(sequence(delay(wait + lag), fadeIn(0), delay(0.7f + lag), removeSelf()));
    lag += 0.05f;
  }
}

}  // namespace tortelane
