/*
 * Keeps a row of panel tools and one held sprite, and shows or hides the tools by their scale
 * alone. Taking a tool shrinks it to 0 on the panel and dresses the held sprite in the picture of
 * the same number. Numbers run from 1, so that 0 can mean no tool.
 */
#include "levels/common/garnish/tool_page.h"

namespace tortelane {
namespace {

constexpr int kPanelZ = 5;
constexpr unsigned kHandZ = 10;

}  // namespace

// The held sprite is built from the member heldPictures, which must therefore stay declared before
// it.
ToolPage::ToolPage(LevelSceneFrame& scene, const Layout& layout)
    : heldPictures(layout.heldPictures),
      items(addItems(scene, layout)),
      held(scene.addSprite({numbered(heldPictures, 1), kParked, kPanelZ, layout.heldAnchor})) {}

std::array<Sprite*, ToolPage::kTools> ToolPage::addItems(Node& scene, const Layout& layout) {
  std::array<Sprite*, kTools> row{};
  for (int i = 0; i < kTools; ++i) {
    const Vec2 at = layout.first + Vec2{layout.spacing * static_cast<float>(i), 0};
    row[i] = &scene.addSprite({numbered(layout.pictures, i + 1), at, kPanelZ, layout.anchor, 0});
  }
  return row;
}

int ToolPage::itemAt(Vec2 point) const {
  for (int number = 1; number <= kTools; ++number) {
    if (item(number).holds(point)) return number;
  }
  return 0;
}

void ToolPage::growIn(float wait) const {
  for (Sprite* tool : items) tool->run(sequence(delay(wait + 0.4f), scaleTo(0.3f, 1)));
}

void ToolPage::shrinkAway(float wait) const {
  for (Sprite* tool : items) {
    // A tool that was just put back would otherwise grow again, and stay on the wrong page.
    tool->stopActions();
    tool->run(sequence(delay(wait), scaleTo(0.3f, 0)));
  }
}

void ToolPage::take(int number, Vec2 finger) const {
  // A grow still running would bring the tool back on the panel while its copy is in the hand.
  item(number).stopActions();
  item(number).setScale(0);
  held.setPicture(numbered(heldPictures, number));
  FxEffects::BouncingJelly_Inner(held, 0.1f, 0);
  held.run(sequence(place(finger), scaleTo(0, 1), FxZorderLocal::create(kHandZ)));
}

}  // namespace tortelane
