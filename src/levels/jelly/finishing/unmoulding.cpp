/*
 * Lifts the two moulds off their jellies. pick() notes the mould in `heldItem`, on which the rest
 * of the drag works, and shows the jelly beneath it. A mould raised far enough is parked, and once
 * both are, `bothLifted` is called.
 */
#include "levels/jelly/finishing/unmoulding.h"

#include <algorithm>

namespace tortelane::jelly {
namespace {

constexpr std::string_view kMould = "Ph7_p6_Flipped-Bowl.png";
constexpr SpriteLayout kFlippedMouldLeft{kMould, {433, 431}, 3};
constexpr SpriteLayout kFlippedMouldRight{kMould, {653, 432}, 3};
constexpr float kRestingY = 431;
constexpr float kLiftedY = 615;
constexpr Vec2 kLiftFrom{472, 502};
constexpr Vec2 kLiftTo{472, 641};

}  // namespace

Unmoulding::Unmoulding(LevelSceneFrame& scene, ServingTable& table, Callback bothLifted)
    : CarryStep(scene),
      table(table),
      bothLifted(std::move(bothLifted)),
      flippedMoulds{&addSprite(kFlippedMouldLeft), &addSprite(kFlippedMouldRight)} {
  audio().play("Ph7_p6_TAKE OUT THE TRAY .mp3");
  // pick() leaves the scene's actions running, so this can fall due during a drag or after the
  // left mould has gone.
  scene.after(2, [this] { showHowToLift(); });
}

void Unmoulding::showHowToLift() const {
  // The hint stands on the left mould, and means nothing once that has gone.
  if (flippedMoulds[0]->parked()) return;
  scene.arrowHint().OneWayHintAnimation(0.5f, kLiftFrom, kLiftTo, -1, 2);
}

void Unmoulding::onTouchesBegan() {
  table.wobblePropAt(scene.touchPoint);
  CarryStep::onTouchesBegan();
}

bool Unmoulding::canPick(Vec2 finger) const {
  return flippedMoulds[0]->holds(finger) || flippedMoulds[1]->holds(finger);
}

void Unmoulding::pick() {
  // canPick() has found one of the two under the finger, so if it is not the left it is the right.
  // The index also fits the table's jellies.
  const int side = flippedMoulds[0]->holds(scene.touchPoint) ? 0 : 1;
  heldItem = flippedMoulds[side];
  table.jellies[side].body.show();
}

bool Unmoulding::follow(Vec2 finger) {
  // Only the height follows the finger, so the mould cannot drift sideways. It rests at 431 and is
  // off once the finger reaches 615.
  heldItem->setY(finger.y);
  return finger.y >= kLiftedY;
}

void Unmoulding::drop() {
  heldItem->park();
  // Gone with the left mould, the hint would show her how to lift nothing.
  if (heldItem == flippedMoulds[0]) scene.arrowHint().HideHint();
  if (std::ranges::all_of(flippedMoulds, &Node::parked)) bothLifted();
}

void Unmoulding::putBack() { heldItem->setY(kRestingY); }

}  // namespace tortelane::jelly
