#pragma once

#include <array>

#include "kit/prelude.h"

namespace tortelane {

/// The kitchen in which the batter is made: wall, table, a cloth and its cutlery.
struct Worktop {
  static constexpr std::string_view kKitchen = "ph1_p1_BG.png";
  static constexpr SpriteLayout kTable{"ph1_p1_BGtable.png", {512, 334}};

  explicit Worktop(Node& scene)
      : background(scene.addSprite({kKitchen, kCentre})),
        table(scene.addSprite(kTable)),
        cloth(addMirrored(scene, "ph1_p1_BGcloth.png", {111, 323})),
        knives{&addMirrored(scene, "ph1_p1_BGknife1.png", {99, 329}),
               &addMirrored(scene, "ph1_p1_BGknife2.png", {161, 324})} {}

  Sprite& background;
  Sprite& table;
  Sprite& cloth;
  const std::array<Sprite*, 2> knives;

 private:
  static Sprite& addMirrored(Node& scene, std::string_view picture, Vec2 at) {
    return scene.addSprite({.picture = picture, .at = at, .mirrored = true});
  }
};

}  // namespace tortelane
