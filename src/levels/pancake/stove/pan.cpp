/*
 * Puts three pancakes, the pan, the flipper and a cooking bar into the scene. The pancakes start
 * fully transparent, and the cooking state has no flag of its own: it lasts until the back of the
 * bar parks itself. The flipper's moves are only built here, for a caller to run.
 */
#include "levels/pancake/stove/pan.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kPan{"cake_view_Pan.png", {238, 480}, 3};
constexpr SpriteLayout kFlipper{
    .picture = "cake_Flipper_use.png", .z = Pan::kFlipperZ, .rotation = -90};
constexpr SpriteLayout kCookBarBack{"pancake_MAkeBar_Back.png", kParked, 50};
constexpr SpriteLayout kCookBar{"pancake_MAkeBar_Front.png", kParked, 50};

struct Slot {
  Vec2 cooked;
  Vec2 raw;
  int z;
};
constexpr Slot kSlots[] = {
    {{336.1133f, 526.5156f}, {336.207f, 529.4023f}, 4},
    {{233.3047f, 567.5156f}, {233.293f, 569.5f}, 5},
    {{246.1406f, 466.8867f}, {246.5273f, 468.375f}, 6},
};

constexpr float kCookTime = 2.5f;

Pan::Pancake addPancake(Node& scene, const Slot& slot) {
  const auto side = [&](std::string_view picture, Vec2 at) -> Sprite& {
    return scene.addSprite(
        {.picture = picture, .at = at, .z = slot.z, .scale = 0.5f, .opacity = 0});
  };
  // Braces evaluate left to right, so the cooked side is added first. Both share the slot's z,
  // which leaves that order alone to put the raw side on top.
  return {side("PanCake_make_1.png", slot.cooked), side("PanCake_make_2.png", slot.raw)};
}

}  // namespace

Pan::Pan(Node& scene)
    : pancakes{addPancake(scene, kSlots[0]), addPancake(scene, kSlots[1]),
               addPancake(scene, kSlots[2])},
      flipper(scene.addSprite(kFlipper)),
      cookBarBack(scene.addSprite(kCookBarBack)),
      cookBar(ProgressBar::addTo(scene, kCookBar, Fill::Rightward)) {
  scene.addSprite(kPan);
}

void Pan::panCacke_Prog(const Pancake& pancake) {
  for (Sprite* bar : std::array<Sprite*, 2>{&cookBarBack, &cookBar}) {
    // After a quick flip the bar is still over the last pancake, and about to be put away.
    bar->stopActions();
    bar->setPosition(pancake.barPosition());
    // Parks at 2.6 s, so cooking() is false again before kCookedAfter, at 2.7 s.
    bar->run(sequence(delay(kCookTime + 0.1f), parkSelf()));
  }
  cookBar.setPercent(0);
  cookBar.run(progressTo(kCookTime, 100));
  pancake.raw.run(fadeOut(kCookTime));
}

// The pancake's z and position are read when the action is built, not when it runs.
Action Pan::slideUnder(const Pancake& pancake, float reach) {
  return sequence(moveBy(0.5f, {70, 0}), FxZorderChange::create(pancake.cooked.z() - 1),
                  moveTo(0.5f, pancake.position() + Vec2{reach, 0}));
}

// withdraw() undoes this skew, so running one without the other leaves the flipper leaning.
Action Pan::dip() { return together(skewBy(0.5f, {3, 0}), moveBy(0.5f, {10, -10})); }

Action Pan::withdraw() { return together(skewBy(0.5f, {-3, 0}), moveBy(0.5f, {60, 10})); }

}  // namespace tortelane::pancake
