#include "levels/common/garnish/syrup_bottle.h"

#include <algorithm>

namespace tortelane {
namespace {

constexpr std::string_view kDropPictures = "Ph3_p4_Syrup_Drop_{}.png";
constexpr float kUpright = 248;
constexpr float kPouring = 0;
/// A drop waits until the other one is below this.
constexpr float kOutOfTheWay = 320;
constexpr Vec2 kSpentDrop{kParked.x, -100};

Sprite* addDrop(Node& scene) { return &scene.addSprite({numbered(kDropPictures, 1), kParked, 10}); }

}  // namespace

SyrupBottle::SyrupBottle(LevelSceneFrame& scene, Sprite& bottle, const Values& values)
    : bottle(bottle), syrupDrops{addDrop(scene), addDrop(scene)}, values(values) {}

void SyrupBottle::fillWith(int number) {
  selectedSyrup = number;
  bottle.setRotation(kUpright);
  for (Sprite* drop : syrupDrops) drop->setPicture(numbered(kDropPictures, number));
  syrupDrops[1]->setY(20);
}

bool SyrupBottle::pour() {
  if (!bottle.busy()) bottle.run(rotateTo(0.3f, kPouring));
  if (bottle.rotation() != kPouring) return false;

  // Only the first drop is heard. Where the drops take turns, each falling drop also keeps the
  // other busy for a moment, the first one with its sound.
  const auto [first, second] = syrupDrops;
  if (!first->busy() && outOfTheWay(*second)) {
    fall(*first);
    Sprite& heard = values.dropsTakeTurns ? *second : *first;
    heard.run(sequence(delay(0.2f), FxSoundAction::create("ph1_p1_Flavor drop.mp3", 0.44f)));
    return true;
  }
  if (!second->busy() && outOfTheWay(*first)) {
    fall(*second);
    if (values.dropsTakeTurns) first->run(delay(0.2f));
    return true;
  }
  return false;
}

bool SyrupBottle::outOfTheWay(const Sprite& drop) const {
  // A drop from a bottle held very low stays below the line all through its fall, so where drops
  // take turns, only its place off to the side tells that it has landed.
  return drop.y() < kOutOfTheWay && (!values.dropsTakeTurns || drop.x() == kSpentDrop.x);
}

void SyrupBottle::straighten() const {
  if (!bottle.busy()) bottle.run(rotateTo(0.3f, kUpright));
}

bool SyrupBottle::dropTouches(const Node& food) const {
  return std::ranges::any_of(syrupDrops,
                             [&](const Sprite* drop) { return drop->box().meets(food.box()); });
}

void SyrupBottle::fall(Sprite& drop) const {
  const Vec2 spout = bottle.position() + Vec2{bottle.width() - 10, -40};
  // From a bottle held very low, a drop stays where it is rather than fall upwards.
  const Vec2 end{spout.x, std::min(spout.y, values.dropEndY)};
  // At the spout at once, so that the other drop sees it in the way from this very move.
  drop.setOpacity(values.dropsFadeIn ? 0 : 255);
  drop.setPosition(spout);
  drop.run(sequence(fadeIn(0.05f), moveTo(0.5f, end), fadeOut(0.5f), place(kSpentDrop)));
}

}  // namespace tortelane
