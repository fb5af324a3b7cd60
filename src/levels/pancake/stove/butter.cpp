/*
 * Carries a spoonful of butter from the dish to the pan and plays its melting. follow() watches
 * for the spoon's tip to meet the lump's box, then ends the drag and calls melt(). Both melt() and
 * an early release() send the spoon back through returnSpoon(), with different waits.
 */
#include "levels/pancake/stove/butter.h"

#include "levels/pancake/stove/pan.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kDish{
    .picture = "yellow_plate_Back.png", .at = {674, 247}, .z = 1, .scale = 0.8f};
constexpr SpriteLayout kSpoon{
    .picture = "yellow_palte_Spoon_Use.png", .at = {723, 298}, .z = 10, .rotation = -50};
constexpr SpriteLayout kLoad{"yello_platee_Spoon_Use_Fill.png", {40, 29}, 10};
constexpr SpriteLayout kCover{
    .picture = "yellow_palte_On_Pan_1.png", .at = {686, 254}, .z = 15, .rotation = -50};
constexpr SpriteLayout kFilm{
    .picture = "makePnCake_On_Pan_yello_2.png", .at = {275, 524}, .z = 3, .opacity = 0};
constexpr SpriteLayout kLump{
    .picture = "makePnCake_On_Pan_yello_1.png", .at = kMiddleOfPan, .z = 3, .opacity = 0};

constexpr Arrow kAtSpoon{{676, 385}, 309, BobUpLeft};
constexpr Arrow kAtPan{{275, 591}};
constexpr Vec2 kFollowOffset{-70, 10};
// With the finger at (400, 500) the spoon stands at (330, 510), and its tip covers 230 to 250
// across and 510 to 530 up.
constexpr Rect kSpoonTip{-100, 0, 20, 20};
constexpr Vec2 kTippedAt{335, 510};

}  // namespace

Butter::Butter(Kitchen& kitchen)
    : DragStep(kitchen, kAtSpoon),
      spoon(addSprite(kSpoon)),
      load(spoon.addSprite(kLoad)),
      cover(addSprite(kCover)),
      film(addSprite(kFilm)),
      meltingLump(addSprite(kLump)) {
  addSprite(kDish);
}

void Butter::pick() {
  scene.pointAt(kAtPan);
  spoon.setRotation(0);
  spoon.setZ(20);
  spoon.setPosition(scene.touchPoint + kFollowOffset);
  cover.hide();
}

void Butter::follow() {
  spoon.setPosition(scene.touchPoint + kFollowOffset);
  // The lump is still fully transparent here; its box serves as the target before it is ever seen.
  if (!(spoon.position() + kSpoonTip).meets(meltingLump.box())) return;
  letGo();
  melt();
  kitchen.nextStep(3.1f);
}

void Butter::release() {
  returnSpoon(0);
  pointHome(0);
}

// The spoon tips until 0.4 seconds, and its load slides off until 0.9. The lump shows from 0.7 and
// is gone by 1.7, while the film fades in from 1.2 and settles at an opacity of 150.
void Butter::melt() {
  spoon.run(swingTo(0.4f, kTippedAt, -15));
  load.run(sequence(delay(0.4f), dribble(0.5f, {-15, -50}, 0.2f)));
  meltingLump.run(sequence(delay(0.7f), fadeIn(0.5f), fadeOut(0.5f)));
  film.run(sequence(delay(1.2f), fadeIn(0.5f), fadeTo(0.2f, 150)));
  // This runs alongside the first swing, so its wait has to outlast those 0.4 seconds, or two
  // moves would pull at the spoon.
  returnSpoon(1.2f);
  scene.toolBurst(kMiddleOfPan, 3);
}

void Butter::returnSpoon(float wait) {
  spoon.setZ(kSpoon.z);
  spoon.run(sequence(delay(wait), swingTo(0.2f, kSpoon.at, kSpoon.rotation)));
  // The cover returns 0.05 seconds before the spoon is home.
  cover.run(showAfter(wait + 0.15f));
}

}  // namespace tortelane::pancake
