/*
 * Builds the sprites that stay with the cupcakes from part to part: the cloth, two trays and two
 * paper cups with all that goes on them. The cups start parked, and the steps of the recipe then
 * move and reveal these same sprites. The cloth and the serving tray have no place until `layOut`
 * has run, and `serve` counts on that place when it shifts everything by one distance.
 */
#include "levels/cupcake/bakeware.h"

namespace tortelane::cupcake {
namespace {

constexpr Vec2 kCloth{532, 396};
constexpr Vec2 kServingTray{519, 418};
/// The finished plate stands where the tool panel was, in the middle of the table.
constexpr Vec2 kServed{512, 330};
constexpr float kServeSeconds = 0.5f;

constexpr std::string_view kBacks = "ph4_p2_BackPart{}.png";
constexpr std::string_view kFronts = "ph4_p2_FrontPart{}.png";
constexpr std::string_view kAnyIcing = "ph4_p4_Icing3.png";

Vec2 aboveMiddle(const Node& cup, float height) { return cup.size().centre() + Vec2{0, height}; }

}  // namespace

// The other sprites are children of `back`, so it must be made first, and moving it moves the
// whole cup. The cake is anchored at its foot with a height scale of 0, so scaling it to 1 makes
// it rise from the bottom.
Cup::Cup(Node& scene, int style)
    : back(scene.addSprite({numbered(kBacks, style), kParked, 2})),
      front(back.addSprite({numbered(kFronts, style), aboveMiddle(back, 0), 3})),
      cake(back.addSprite({numbered(kCakeStages, 1), aboveMiddle(back, 5), 2, kFoot, {1, 0}})),
      shadow(back.addSprite({.picture = "ph4_p2_Shadow.png",
                             .at = {back.width() / 2 + 30, 10},
                             .z = -2,
                             .anchor = kFoot,
                             .scale = 0.7f,
                             .opacity = 0})),
      icing(back.addSprite({.picture = kAnyIcing,
                            .at = aboveMiddle(back, 53),
                            .z = 2,
                            .anchor = kFoot,
                            .opacity = 0})),
      topper(back.addSprite({.picture = "Decoration_Fruit_OnCupcake4.png",
                             .at = aboveMiddle(back, 160),
                             .z = 6,
                             .anchor = kFoot,
                             .opacity = 0})),
      icingFill(
          ProgressBar::addTo(back, {kAnyIcing, aboveMiddle(back, 38), 2, kFoot}, Fill::Upward)) {}

void Cup::setStyle(int style) const {
  back.setPicture(numbered(kBacks, style));
  front.setPicture(numbered(kFronts, style));
}

Bakeware::Bakeware(Node& scene)
    : cloth(scene.addSprite({.picture = "FCCloth.png", .scale = {1.6f, 1.1f}})),
      servingTray(scene.addSprite({"FCTray.png"})),
      ovenTray(scene.addSprite({"ph4_p3_Oven-tray.png", kParked, 2})),
      cups{Cup(scene, 1), Cup(scene, 2)} {}

void Bakeware::layOut() const {
  cloth.setPosition(kCloth);
  servingTray.setPosition(kServingTray);
}

void Bakeware::serve() const {
  // This is {512 - 519, 330 - 418}, or {-7, -88}, so a cup at {386, 455} goes to {379, 367}.
  const Vec2 shift = kServed - kServingTray;
  for (Sprite* sprite : {&cloth, &servingTray, &cups[0].back, &cups[1].back}) {
    sprite->stopActions();
    sprite->run(moveTo(kServeSeconds, sprite->position() + shift));
  }
}

}  // namespace tortelane::cupcake
