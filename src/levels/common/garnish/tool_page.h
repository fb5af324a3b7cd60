#pragma once

#include <array>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// Five tools in a row on the panel, numbered from 1, and the copy of one that the child holds.
/// The tools are at scale 0 until the page is entered.
class ToolPage {
 public:
  static constexpr int kTools = 5;

  struct Layout {
    /// Both with "{}" for the tool's number.
    std::string_view pictures;
    std::string_view heldPictures;
    Vec2 first;
    float spacing;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 heldAnchor{0.5f, 0.5f};
  };

  /// The two pages that most recipes end with.
  static constexpr Layout syrups(Vec2 first, float spacing) {
    return {"Ph3_p4_Syrup_On-panel_{}.png",
            "Ph3_p4_Syrup_On-hand_{}.png",
            first,
            spacing,
            {0.5f, 0.5f},
            {0, 0.5f}};
  }
  static constexpr Layout shakers(Vec2 first, float spacing) {
    return {"Ph3_p4_Decoration_On-panel_{}.png",
            "Ph3_p4_Decoration_On-hand_{}.png",
            first,
            spacing,
            {0.5f, 0}};
  }

  ToolPage(LevelSceneFrame& scene, const Layout& layout);

  Sprite& item(int number) const { return *items.at(number - 1); }
  /// The number of the first tool that holds the point, or 0.
  int itemAt(Vec2 point) const;

  void growIn(float wait) const;
  void shrinkAway(float wait) const;
  /// Growing or shrinking.
  bool changing() const { return item(1).busy(); }

  /// Takes a tool off the panel and puts its copy under the finger.
  void take(int number, Vec2 finger) const;

 private:
  static std::array<Sprite*, kTools> addItems(Node& scene, const Layout& layout);

  const std::string_view heldPictures;
  const std::array<Sprite*, kTools> items;

 public:
  Sprite& held;
};

}  // namespace tortelane
