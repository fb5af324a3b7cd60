#include "levels/pancake/stove/plating.h"

#include <algorithm>

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kRestingFlipper{"cake_Flipper.png", {259, 184}, 1};
constexpr Arrow kAtRestingFlipper{{252, 262}};
constexpr Arrow kAtPlate{{702, 717}};
constexpr Vec2 kBelowFlipper{0, -50};

constexpr Vec2 kFollowOffset{-90, 10};
constexpr Rect kTip{-90, 30, 30, 30};
/// From the flipper's middle to a pancake on its blade.
constexpr Vec2 kBlade{-120, 0};
constexpr int kCarriedZ = 30;
/// The plate takes a pancake when the flipper's tip meets the one, or its own centre is in the
/// other: with the pancake right over the plate, the tip is already past its target.
constexpr Rect kPlateTarget = Plating::kPlate + Rect{-20, -20, 40, 40};
constexpr Rect kOverPlate = Plating::kPlate + Rect{-60, -60, 120, 120};

/// Where the flipper stops over the plate, and where its pancake comes to rest.
constexpr Vec2 kHandOffs[] = {{876, 602}, {785, 581}, {837, 540}};
constexpr Vec2 kPlateSlots[] = {{755, 623}, {656, 626}, {700, 541}};

Action backToRest() { return moveTo(0.2f, kRestingFlipper.at); }

Rect around(const Rect& one, const Rect& other) {
  const float x = std::min(one.x, other.x);
  const float y = std::min(one.y, other.y);
  return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
}

Rect fromWindow(const Node& layer, const Rect& box) {
  const Vec2 low = layer.fromWindow({box.x, box.y});
  const Vec2 high = layer.fromWindow({box.right(), box.top()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// How far a box must move to lie within another, which is the larger.
Vec2 shiftInto(const Rect& box, const Rect& frame) {
  const auto along = [](float low, float high, float frameLow, float frameHigh) {
    if (low < frameLow) return frameLow - low;
    return high > frameHigh ? frameHigh - high : 0.f;
  };
  return {along(box.x, box.right(), frame.x, frame.right()),
          along(box.y, box.top(), frame.y, frame.top())};
}

}  // namespace

Plating::Plating(Kitchen& kitchen, Pan& pan)
    : DragStep(kitchen, kAtRestingFlipper),
      pan(pan),
      flipper(pan.flipper),
      restingFlipper(addSprite(kRestingFlipper)) {}

void Plating::begin(float hintAfter) {
  audio().play("remove the pan cakles in the plate .mp3");
  Step::begin(hintAfter);
}

bool Plating::canPick() const {
  if (load) return flipper.holds(scene.touchPoint);
  return restingFlipper.holds(scene.touchPoint) && !flipper.busy();
}

void Plating::pick() {
  if (load) return scene.pointAt(kAtPlate);
  for (std::size_t slot = 0; slot < Pan::kPancakes; ++slot) {
    if (!slotTaken[slot]) {
      kitchen.slotHint(slot).ShowArrowHint({pan.pancakes[slot].arrowPosition()});
    }
  }
  // It may be about to reappear after the last pancake, and there is only one flipper.
  restingFlipper.stopActions();
  restingFlipper.hide();
  flipper.setPosition(scene.touchPoint + kFollowOffset);
  flipper.show();
}

void Plating::follow() {
  flipper.setPosition(scene.touchPoint + kFollowOffset);
  if (!load) return seekPancake();
  Sprite& pancake = pan.pancakes[*load].cooked;
  carry(pancake);
  if (flipperTip().meets(kPlateTarget) || kOverPlate.holds(pancake.position())) serve(*load);
}

void Plating::release() {
  if (load) {
    keepInSight(pan.pancakes[*load].cooked);
    return pointAtLoadedFlipper();
  }
  flipper.run(sequence(backToRest(), hideSelf()));
  restingFlipper.run(showAfter(0.2f));
  pointHome(0);
}

Rect Plating::flipperTip() const { return flipper.position() + kTip; }

void Plating::seekPancake() {
  for (std::size_t slot = 0; slot < Pan::kPancakes; ++slot) {
    if (!slotTaken[slot] && flipperTip().meets(pan.pancakes[slot].cooked.box())) return lift(slot);
  }
}

void Plating::lift(std::size_t slot) {
  letGo();
  slotTaken.set(slot);
  load = slot;
  const Pan::Pancake& pancake = pan.pancakes[slot];
  flipper.run(sequence(moveTo(0.5f, pancake.position() + Vec2{Pan::kFlipperReach, 0}),
                       Pan::slideUnder(pancake, -kBlade.x),
                       call([this] { pointAtLoadedFlipper(); })));
}

void Plating::keepInSight(Sprite& pancake) {
  // Let go past an edge, they would be lost to her, arrow and all; and a tap on a pancake that lay
  // under the home button would leave the kitchen.
  const Size arrow = scene.arrowHint().bobArrow.size();
  const Vec2 arrowAt = flipper.position() + kBelowFlipper;
  const Rect arrowBox{arrowAt.x - arrow.width / 2, arrowAt.y - arrow.height / 2, arrow.width,
                      arrow.height};
  const Rect all = around(around(flipper.box(), pancake.box()), arrowBox);

  Vec2 shift = shiftInto(all, fromWindow(scene, {0, 0, kDesignSize.width, kDesignSize.height}));
  const MenuItem& home = scene.settingPanel.homeItem;
  const Rect homeBox = fromWindow(scene, home.toWindow().bounds(home.size()));
  if ((shift + all).meets(homeBox)) shift.y = homeBox.y - all.top();
  flipper.setPosition(flipper.position() + shift);
  pancake.setPosition(pancake.position() + shift);
}

void Plating::pointAtLoadedFlipper() { scene.pointAt({flipper.position() + kBelowFlipper, 180}); }

void Plating::carry(Sprite& pancake) {
  // If it is still sliding under the pancake, it would pull away from the finger and lose its load.
  flipper.stopActions();
  flipper.setZ(kCarriedZ);
  pancake.setZ(kCarriedZ);
  pancake.setPosition(flipper.position() + kBlade);
}

void Plating::serve(std::size_t slot) {
  letGo();
  load.reset();
  Sprite& pancake = pan.pancakes[slot].cooked;
  kitchen.reward(pancake.position(), 1.5f);
  flipper.run(sequence(moveTo(0.2f, kHandOffs[slot]), Pan::dip(),
                       together(Pan::withdraw(), backToRest(), hideSelf())));
  pancake.run(sequence(moveTo(0.2f, kHandOffs[slot] + kBlade), moveTo(0.5f, kPlateSlots[slot])));
  restingFlipper.run(showAfter(1.4f));
  scene.sayAfter(1.4f, "Pan cake put in plate.mp3", 0.65f);
  if (slotTaken.all()) return kitchen.nextStep(1.9f);
  pointHome(1.6f);
}

}  // namespace tortelane::pancake
