/*
 * Shows a cone with a random scoop and dresses it in two halves that the caller has to pair. fly()
 * sends a temporary copy through the air, and land(), given the same topping, puts the picture on
 * the category's fixed target and removes the copy. The choices are also written to
 * globals.Return_values, counted from 1.
 */
#include "levels/ice_cream/cone.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr SpriteLayout kConeBack{"Icecream_cone.png", {380.19f, 159.26f}, 2};
constexpr SpriteLayout kConeFront{"cone2.png", {380.19f, 159.32f}, 2};
constexpr Vec2 kScoop{383.11f, 468.76f};
constexpr int kScoops = 10;
constexpr SpriteLayout kTargets[kCategories] = {
    {.picture = "Cream_Used_Ice_1_1.png", .at = {389.11f, 578.55f}, .z = 2},
    {.picture = "Cream_Used_Ice_2_1.png", .at = {380.19f, 588.61f}, .z = 2, .opacity = 0},
    {.picture = "Cream_Used_Ice_3_1.png", .at = {504.06f, 513.70f}, .z = 0, .opacity = 0},
};
constexpr int kSparklesZ = 9;
constexpr int kFlyingTrailZ = 12;

/// In `Return_values`, after the three toppings.
constexpr int kScoopEntry = 3;
constexpr int kEntries = 9;

std::string pictureOf(Topping topping) {
  return fmt::format("Cream_Used_Ice_{}_{}.png", topping.category + 1, topping.item + 1);
}

}  // namespace

Cone::Cone(Node& layer)
    : layer(layer),
      starTrail(addEmitter(layer, "puzzleStar.plist", kParked, kSparklesZ)),
      itemShine(addEmitter(layer, "itemMadeShine.plist", kParked, kSparklesZ)) {
  const int scoop = dice().from(1, kScoops);
  layer.addSprite(kConeBack);
  layer.addSprite({numbered("Cream_Used_Ice_4_{}.png", scoop), kScoop, kConeBack.z});
  layer.addSprite(kConeFront);
  for (int i = 0; i < kCategories; ++i) targets[i] = &layer.addSprite(kTargets[i]);

  std::fill_n(globals.Return_values.begin(), kEntries, 0);
  // The first target starts out visible with its picture 1, so the record says 1 too.
  // categoryDecorated stays false, so complete() still waits for her own choice.
  globals.Return_values[0] = 1;
  globals.Return_values[kScoopEntry] = scoop;
}

void Cone::fly(Topping topping, Vec2 from, float seconds) {
  const Sprite& target = *targets[topping.category];
  removeFlyingCopy();
  // The copy takes the target's z, so a topping of the third category, at z 0, already flies
  // behind the cone at z 2.
  flyingCopy =
      &layer.addSprite({.picture = pictureOf(topping), .at = from, .z = target.z(), .scale = 0});
  flyingCopy->run(together(moveTo(seconds, target.position()), scaleTo(seconds, 1)));

  starTrail.stopActions();
  starTrail.setZ(kFlyingTrailZ);
  starTrail.setPosition(from);
  starTrail.restart();
  starTrail.run(moveTo(seconds, target.position()));
}

void Cone::land(Topping topping) {
  Sprite& target = *targets[topping.category];
  target.setPicture(pictureOf(topping));
  target.setOpacity(255);
  categoryDecorated[topping.category] = true;
  globals.Return_values[topping.category] = topping.item + 1;

  removeFlyingCopy();
  starTrail.stop();
  itemShine.setPosition(target.position());
  itemShine.restart();
}

bool Cone::complete() const { return std::ranges::all_of(categoryDecorated, std::identity{}); }

void Cone::removeFlyingCopy() {
  // The pointer is cleared as the copy is removed, so calling this with nothing in the air does
  // nothing.
  if (flyingCopy) std::exchange(flyingCopy, nullptr)->remove();
}

}  // namespace tortelane::ice_cream
