#pragma once

#include <array>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// Five things to cut, each on its plate, on a panel that slides in under the cutting board. The
/// child chooses one by lifting it above a line.
class IngredientPanel {
 public:
  static constexpr int kSlots = 5;
  using Row = std::array<Vec2, kSlots>;

  struct Layout {
    /// With "{}" for the ingredient's number.
    std::string_view pictures;
    /// The same, if an icon looks different in the hand.
    std::string_view heldPictures;
    Row iconHomes;
    Row plates{{{131.65f, 147.45f},
                {322.31f, 147.45f},
                {513.13f, 147.45f},
                {704.77f, 147.45f},
                {891.54f, 147.45f}}};
    SpriteLayout panel{"Panel-Ipad.png", {512, -300}, 0, {0.5f, 0}};
    Vec2 panelSlidesTo{512, 0};
    float dropLine = 300;
  };

  IngredientPanel(LevelSceneFrame& scene, const Layout& layout);

  // Each answers the touch event of the moment.
  /// True if an icon was picked up.
  bool pick();
  /// True, once, when the icon crosses the line. It is then gone for good.
  bool follow();
  /// True if an icon was let go below the line, and slides home.
  bool release();

  bool iconDragging() const { return dragging; }
  /// The number, 1 to 5, of the ingredient picked last.
  int chosen() const { return chosenIndex + 1; }
  Vec2 chosenPlate() const { return layout.plates[chosenIndex]; }

 private:
  Sprite& chosenIcon() const { return *icons[chosenIndex]; }

  LevelSceneFrame& scene;
  const Layout layout;
  std::array<Sprite*, kSlots> icons{};
  int chosenIndex = 0;
  bool dragging = false;
};

}  // namespace tortelane
