/*
 * Builds the sandwich on the tray out of three slices, two of which are spread with the mixture.
 * spreadSlice is the index of the slice on top of the stack and drives the whole part: the drop,
 * the spreading zone and the cream all go by it, and the part is finished when it passes the last
 * slice that has cream. The spoon in the bowl and the one in the hand take turns being seen, with
 * spoonHeld telling which. Finishing a slice takes the spoon away, so she must fetch it again for
 * the next.
 */
#include "levels/sandwich/spreading.h"

#include <algorithm>
#include <utility>

namespace tortelane::sandwich {
namespace {

constexpr SpriteLayout kTray{"Ph6_p4_White-Tray.png", {512, 416}};
constexpr Vec2 kOnTray{511, 427};
constexpr Vec2 kAboveScreen{511, 1227};
constexpr float kSliceScale = 0.7f;

constexpr Vec2 kBowl{929, 379};
constexpr SpriteLayout kBowlShadow{"Ph6_p4_Bowl_Shadow.png", {936, 381}};
constexpr SpriteLayout kSpoonInBowl{"Ph6_p4_Spoon-in-Bowl.png", {856, 456}};
constexpr SpriteLayout kSpoonInHand{"Ph6_p4_Spoon-On-hand.png", kParked, 0, {0.1f, 0.9f}};
/// From the point one spoon's height below the finger.
constexpr Vec2 kTipOffset{108, -36};

constexpr SpriteLayout dollop(std::string_view jam) {
  return {.picture = jam, .at = {128, 18}, .scale = {0.23f, 0.3f}, .rotation = 28};
}

/// About a slice's centre.
constexpr Rect kSpreadZone{-100, -70, 200, 100};
// Opacity runs from 0 to 255, so a slice needs 51 moves inside the zone. The step divides 255, and
// the sum therefore meets the test for a full coat exactly.
constexpr int kOpacityPerMove = 5;

constexpr Arrow kTakeSpoon{{928, 501}};
constexpr Arrow kSpreadHere{{516, 549}};

}  // namespace

// layTable fills slices and creams while the members are still being set up. That works because
// both are declared before spoonInBowl; declared after it, their own initialisers would empty them
// again.
Spreading::Spreading(LevelSceneFrame& scene, const Makings& makings, Callback spread)
    : KitchenStep(scene),
      spread(std::move(spread)),
      spoonInBowl(layTable(makings)),
      spoonInHand(addSprite(kSpoonInHand)) {
  spoonInHand.addSprite(dollop(makings.jam()));
  dropSlice(kOnTray);
  pointAtSpoonLater();
  if (!scene.praise.voiceFree) return;
  scene.sayAfter(0.5f, "ph6_APPLY THE MIXTURE ON A BREAD SLICES .mp3", 3);
  scene.praise.keepQuiet(3.5f);
}

// The slices wait above the screen at heights 1227, 1274 and 1321. The lower two have their cream
// from the start, at opacity 0, and the third has none.
Sprite& Spreading::layTable(const Makings& makings) {
  addSprite(kTray);
  for (Vec2 at = kAboveScreen; Sprite * &slice : slices) {
    slice = &addSprite({.picture = makings.friedSlice(), .at = at, .scale = kSliceScale});
    at.y += kSliceThickness;
  }
  creams = {&makings.addCream(*slices[0], 0), &makings.addCream(*slices[1], 0)};

  addSprite(kBowlShadow);
  // The jam goes in between the back and the front of the bowl, so that it seems to lie inside.
  addSprite({"Ph6_p4_Bowl_Back.png", kBowl});
  addSprite({makings.jam(), kBowl});
  addSprite({"Ph6_p4_Bowl_Front.png", kBowl});
  return addSprite(kSpoonInBowl);
}

void Spreading::onTouchesBegan() {
  if (finished() || !spoonInBowl.holds(scene.touchPoint)) return;
  // While a slice is still falling the spoon can't be taken, since the zone moves with the slice.
  if (std::ranges::any_of(slices, &Node::busy)) return;
  spoonHeld = true;
  scene.tapSound();
  scene.arrowHint().HideHint();
  scene.pointAt(kSpreadHere);
  spoonInHand.setPosition(scene.touchPoint);
  spoonInBowl.setScale(0);
}

void Spreading::onTouchesMoved() {
  if (!spoonHeld) return;
  spoonInHand.setPosition(scene.touchPoint);
  // The zone is measured from the slice. For the first, at (511, 427), the tip must be between 411
  // and 611 across and between 357 and 457 up.
  if (!kSpreadZone.holds(spoonTip() - slices[spreadSlice]->position())) return;

  // An id of 0 means that no loop is playing, so later moves don't start a second one.
  if (spreadSoundId == 0) spreadSoundId = audio().loop("ph6_color spread.mp3");
  scene.arrowHint().HideHint();
  Sprite& cream = *creams[spreadSlice];
  cream.setOpacity(cream.opacity() + kOpacityPerMove);
  if (cream.opacity() == 255) finishSlice();
}

void Spreading::onTouchesEnded() {
  if (!spoonHeld) return;
  putSpoonBack();
  scene.arrowHint().HideHint();
  scene.pointAt(kTakeSpoon);
}

void Spreading::pointAtSpoonLater() {
  scene.pointAtIf(kTakeSpoon, 2, [this] { return !spoonHeld; });
}

Vec2 Spreading::spoonTip() const {
  return spoonInHand.position() - Vec2{0, spoonInHand.height()} + kTipOffset;
}

void Spreading::dropSlice(Vec2 to) {
  // The easing bends the delay along with the move, so the slice hangs back and then comes down
  // fast near the end of the 1.5 seconds.
  slices[spreadSlice]->run(ease(
      backIn, sequence(delay(0.5f), moveTo(1, to), FxSoundAction::create("put sound.mp3", 0.3f))));
}

void Spreading::finishSlice() {
  putSpoonBack();
  scene.toolBurst(slices.front()->position(), 0);
  // The index moves on in this line, so dropSlice already means the next slice. The landing
  // heights are 427, 474 and 521.
  const Vec2 below = slices[spreadSlice++]->position();
  dropSlice(below + Vec2{0, kSliceThickness});
  scene.praise.appritiationSound();
  finished() ? spread() : pointAtSpoonLater();
}

void Spreading::putSpoonBack() {
  spoonHeld = false;
  audio().stop(std::exchange(spreadSoundId, 0));
  scene.releaseTool(spoonInBowl, spoonInHand, spoonInBowl.position(), 0.2f);
}

}  // namespace tortelane::sandwich
