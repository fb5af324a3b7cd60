/*
 * Sets up what unmoulding and garnish share: the background, the panel, two props, the jellies and
 * a probe. Each jelly is a hidden body with cream and fruit as its children, which coatWith() and
 * topWith() bring out. The panel waits far below, at y -1500, until the garnish raises it.
 */
#include "levels/jelly/garnish/serving_table.h"

#include "levels/jelly/habits.h"

namespace tortelane::jelly {
namespace {

// Its x of 433 is also that of the mould turned over it, as 653 is for the right pair; move one
// and the other must follow.
constexpr Jelly::Place kJellyLeft{
    .at = {433, 411},
    .fruitHeight = 143,
    .syrupTarget = {332, 494, 80, 30},
    .sprinkleTarget = {332, 394, 80, 30},
    .fruitTarget = {344, 398, 10, 10},
    .syrupBurst = {400, 249},
    .arrow = {362, 495},
    .fruitArrow = {362, 495},
};
constexpr Jelly::Place kJellyRight{
    .at = {653, 411},
    .fruitHeight = 138,
    .syrupTarget = {601, 494, 80, 30},
    .sprinkleTarget = {601, 394, 80, 30},
    .fruitTarget = {592, 398, 10, 10},
    .syrupBurst = {670, 249},
    .arrow = {579, 495},
    .fruitArrow = {578, 495},
};

constexpr std::string_view kCreams = "Ph7_p6_Fruits{}-Left-Cream.png";
constexpr std::string_view kFruits = "Ph7_p6_Fruit{}-jelly.png";

// kI5_Width shifts the two props in opposite directions: it is added for the milk and taken off
// for the bottle.
constexpr SpriteLayout kMilk{"Ph3_p1_Milk-.png", {988 + kI5_Width, 286}, 0, {0.65f, 0.22f}};
constexpr SpriteLayout kBottle{"Ph3_p3_Yellow-Bottle.png", {50 - kI5_Width, 255}, 0, {0.45f, 0.1f}};
/// Behind the background: only its box counts.
constexpr SpriteLayout kProbe{
    .picture = "Spa_pimple-remover.png", .at = {-512, 384}, .z = -1, .scale = 2};

}  // namespace

// The body has to exist first: cream and fruit are added to it, and the fruit is centred on its
// width.
Jelly::Jelly(Node& scene, const Place& place, HintAnimation& hint)
    : place(place),
      hint(hint),
      body(scene.addSprite(
          {.picture = ofFruit("Ph7_p6_Fruits{}-Jelly.png"), .at = place.at, .visible = false})),
      cream(body.addSprite(
          {.picture = ofFruit(kCreams), .at = {100, 82}, .opacity = 0, .visible = false})),
      fruit(body.addSprite({.picture = numbered(kFruits, 1),
                            .at = {body.width() / 2, place.fruitHeight},
                            .z = 5,
                            .visible = false})) {}

void Jelly::coatWith(int syrup) const {
  cream.setPicture(numbered(kCreams, syrup));
  // A later syrup just changes the picture; the fade is for the first.
  if (hasSyrup()) return;
  cream.show();
  cream.run(fadeIn(1));
}

void Jelly::topWith(int number) {
  fruitNumber = number;
  // One sprite serves for any number, so a new fruit replaces the last.
  fruit.setPicture(numbered(kFruits, number));
  fruit.show();
}

ServingTable::ServingTable(LevelSceneFrame& scene)
    : garnishBackground(scene.addSprite({"Ph7_p6_BG.png", kCentre})),
      toolPanel(scene.addSprite({"Panel-Ipad.png", {517, -1500}})),
      milkCarton(scene.addSprite(kMilk)),
      yellowBottle(scene.addSprite(kBottle)),
      jellies{Jelly(scene, kJellyLeft, scene.hint(1)), Jelly(scene, kJellyRight, scene.hint(2))},
      garnishProbe(scene.addSprite(kProbe)) {}

void ServingTable::wobblePropAt(Vec2 finger) const {
  wobbleIfTouched(milkCarton, finger);
  wobbleIfTouched(yellowBottle, finger);
}

Rect ServingTable::probeAt(Vec2 point) const {
  // The one probe is moved at each call and stays there. The box is returned by value, so an
  // earlier result does not change with it.
  garnishProbe.setPosition(point);
  return garnishProbe.box();
}

}  // namespace tortelane::jelly
