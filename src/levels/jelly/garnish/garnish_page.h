#pragma once

#include <array>

#include "levels/jelly/garnish/serving_table.h"
#include "levels/jelly/habits.h"

namespace tortelane::jelly {

/// A page of the panel: five tools, numbered from 1, of which she can hold one. They have no size
/// until the page is opened.
class GarnishPage : public KitchenStep {
 public:
  static constexpr int kTools = 5;

  struct Layout {
    /// With "{}" for the tool's number.
    std::string_view pictures;
    std::array<float, kTools> xs;
    float y;
    Arrow invitation;
  };

  void scaleTools(float scale) const;
  /// Points at the first tool in a while.
  void invite() const { scene.pointAt(layout.invitation, 2); }

  void onTouchesBegan() final;
  void onTouchesMoved() final;
  void onTouchesEnded() final;

 protected:
  GarnishPage(LevelSceneFrame& scene, ServingTable& table, const Layout& layout);

  // Each is about the `selected` tool.
  virtual void pick() = 0;
  virtual void follow(Vec2 finger) = 0;
  virtual void putBack() = 0;

  Sprite& tool(int number) const { return *tools.at(number - 1); }
  Vec2 placeOf(int number) const { return {layout.xs.at(number - 1), layout.y}; }
  /// Ends the drag: the home button is back, and the arrows go.
  void emptyHand();

  ServingTable& table;
  /// The number of the tool in her hand, or 0.
  int selected = 0;

 private:
  const Layout& layout;
  std::array<Sprite*, kTools> tools{};
};

}  // namespace tortelane::jelly
