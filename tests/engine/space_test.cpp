/*
 * Checks where nodes lie and in which order they are drawn. Boxes are measured in the space of the
 * parent, while toWindow() and fromWindow() convert between a node and the window. The order comes
 * from drawOrder(), joined into a string of names.
 */
#include "engine/scene/draw_order.h"
#include "engine/stage.h"

namespace tortelane {
namespace {

using Space = Stage;

std::string drawnNames(Node& root, Include include = Include::ShownOnly) {
  std::string names;
  for (const PlacedNode& placed : drawOrder(root, include)) names += placed.node->name();
  return names;
}

TEST_F(Space, ABoxIsTheUprightRectangleAroundItsNode) {
  const struct {
    const char* what;
    SpriteLayout layout;
    Rect box;
  } cases[] = {
      {"centred", {}, {150, 280, 100, 40}},
      {"by a corner", {.anchor = {1, 0}}, {100, 300, 100, 40}},
      {"scaled", {.anchor = {0, 1}, .scale = {2, 0.5f}}, {200, 280, 200, 20}},
      {"turned over", {.anchor = {0, 0}, .scale = {-1, 1}}, {100, 300, 100, 40}},
      {"clockwise", {.anchor = {0, 0}, .rotation = 90}, {200, 200, 40, 100}},
      {"scaled, then turned", {.scale = {2, 1}, .rotation = 90}, {180, 200, 40, 200}},
      {"aslant", {.rotation = 45}, {150.5f, 250.5f, 99, 99}},
      {"hidden and mirrored", {.visible = false, .mirrored = true}, {150, 280, 100, 40}},
  };
  // Boxes are in the layer's own space, so its scale must not show in them.
  layer().setScale(0.5f);
  for (auto [what, layout, expected] : cases) {
    layout.picture = "red.png";
    layout.at = {200, 300};
    // For the row "aslant", a turn of 45 degrees makes both sides (100 + 40) * 0.7071 = 99, and
    // the box starts at 200 - 49.5 = 150.5.
    const Rect box = layer().addSprite(layout).box();
    EXPECT_THAT((Vec2{box.x, box.y}), IsAt({expected.x, expected.y}, 0.02f)) << what;
    EXPECT_THAT(box.centre(), IsAt(expected.centre(), 0.02f)) << what;
  }
}

TEST_F(Space, AnEmptyBoxHoldsAndMeetsNothing) {
  const Sprite& whole = addRed({200, 300});
  // It lies in the middle of the other box, so just its emptiness keeps them from meeting.
  const Sprite& shrunk = layer().addSprite({.picture = "red.png", .at = {200, 300}, .scale = 0});
  EXPECT_TRUE(whole.holds({200, 300}));
  EXPECT_TRUE(whole.box().meets(addRed({290, 330}).box()));
  EXPECT_FALSE(whole.box().meets(addRed({310, 300}).box()));
  EXPECT_FALSE(shrunk.holds({200, 300}));
  EXPECT_FALSE(shrunk.box().meets(whole.box()));
  EXPECT_FALSE(whole.box().meets(shrunk.box()));
}

TEST_F(Space, ChildrenArePlacedFromTheirParentsCorner) {
  // The sprite is 100 by 40, so its corner is at (150, 280), and (10, 10) is added to that.
  EXPECT_THAT(addRed({200, 300}).toWindow()({10, 10}), IsAt({160, 290}));

  layer().setScale({0.8f, 1});
  // The layer shrinks about its centre: 512 + 0.8 * (-128 - 512) = 0.
  EXPECT_THAT(layer().toWindow()({-128, 0}), IsAt({0, 0}));
  EXPECT_THAT(layer().fromWindow({1024, 768}), IsAt({1152, 768}));

  layer().setAnchor({0, 0});
  layer().setPosition({10, 20});
  // With the anchor in the corner, x is 10 + 0.8 * 100 = 90 and y is 20 + 100 = 120.
  EXPECT_THAT(layer().toWindow()({100, 100}), IsAt({90, 120}));
}

TEST_F(Space, ASpriteTakesTheSizeOfItsNewPicture) {
  Sprite& sprite = addRed();
  sprite.setPicture("green.png");
  EXPECT_EQ(sprite.size(), (Size{60, 60}));
}

TEST_F(Space, ChildrenDrawByZAndThenByWhenTheyGotIt) {
  const auto add = [](const char* name, int z) -> Node& {
    Node& node = layer().add<Node>(z);
    node.setName(name);
    return node;
  };
  layer().setName("|");
  Node& a = add("a", 1);
  Node& b = add("b", 1);
  Node& c = add("c", 0);
  add("d", -1);
  // The bar is the layer itself: children with negative z come before it.
  EXPECT_EQ(drawnNames(layer()), "d|cab");
  // Setting the z it already has must not move "a" behind "b".
  a.setZ(1);
  EXPECT_EQ(drawnNames(layer()), "d|cab");
  c.setZ(1);
  EXPECT_EQ(drawnNames(layer()), "d|abc");
  // A higher global z takes "a" out of the order among its siblings and draws it last.
  a.setGlobalZ(1);
  EXPECT_EQ(drawnNames(layer()), "d|bca");

  c.reparent(b, -1);
  b.hide();
  EXPECT_FALSE(c.shown());
  EXPECT_EQ(drawnNames(layer()), "d|a");
  // Hidden nodes keep their places: "c" is now a child behind "b", so it comes just before it.
  EXPECT_EQ(drawnNames(layer(), Include::Hidden), "d|cba");
}

}  // namespace
}  // namespace tortelane
