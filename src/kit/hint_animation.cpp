/*
 * Runs the touch hints on a fixed set of sprites made once in the constructor. A hint stops its
 * sprite's old actions, puts it in place and runs new ones, so hints on the same sprite replace
 * each other while those on different sprites can show together. Hiding stops the actions and
 * moves the sprites far off, ready for reuse.
 */
#include "kit/hint_animation.h"

#include "engine/prelude.h"

namespace tortelane {
namespace {

constexpr Vec2 kFarAway{1000000, 1000000};
// In the order of `ArrowBobDirection`, which `bobOffset` uses as the index.
constexpr Vec2 kBobOffsets[] = {{0, -15},   {0, 15},  {15, 0},   {-15, 0},
                                {-15, -15}, {15, 15}, {15, -15}, {-15, 15}};

}  // namespace

HintAnimation::HintAnimation()
    : indicationArrow(addSprite({"Common_ArrowIndication.png", kParked, 3})),
      dragArrow(addSprite({.picture = "Arrow_Hint.png", .at = kFarAway, .opacity = 0})),
      hintRing(addSprite({.picture = "Common_Indication_Round.png", .at = kFarAway, .opacity = 0})),
      tapArrow(addSprite(
          {.picture = "Arrow_Hint.png", .at = {0, 0}, .anchor = {0, 1}, .visible = false})),
      bobArrow(addSprite({"img_arrow_hint.png", kAside, 20})),
      newArrow(addSprite({"Arrow_Hint.png", kParked, 5})),
      blinkSprite(addSprite({.opacity = 0})),
      hintHand(addSprite(
          {.picture = "Common_Indication_Hand.png", .at = {100000, 1000000}, .opacity = 0})) {}

void HintAnimation::ShowArrowHint(Vec2 at, float rotation, float wait,
                                  ArrowBobDirection direction) {
  bobArrow.stopActions();
  bobArrow.setRotation(rotation);
  // Each bob takes 1 s and ends at `at`, so repeating it does not make the arrow drift.
  Action bob = sequence(moveTo(0.5f, at + bobOffset(direction)), moveTo(0.5f, at));
  bobArrow.run(sequence(delay(wait), place(at), repeat(kEndlessly, std::move(bob))));
}

void HintAnimation::HideArrowHint() {
  bobArrow.stopActions();
  bobArrow.setPosition(kAside);
}

void HintAnimation::HideHint() {
  putAway(dragArrow);
  putAway(hintRing);
  HideArrowHint();
  bobArrow.setAnchor({0.5f, 0.5f});
  tapArrow.stopActions();
  tapArrow.setPosition(kAside);
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int count,
                                        int moveSeconds) {
  take(dragArrow, from + kDragArrowOffset);
  // The last hint may have been hidden during its pause between two strokes.
  dragArrow.show();
  // The arrow goes back to the start while hidden, so only the forward stroke is seen. With
  // `moveSeconds` 1 a stroke takes 1.2 s, and three take 3.6 s.
  Action stroke = sequence(moveTo(static_cast<float>(moveSeconds), to + kDragArrowOffset),
                           hideSelf(), place(from + kDragArrowOffset), delay(0.2f), showSelf());
  // `putAway` left the opacity at 0, so after it the arrow stays unseen until the wait is over and
  // this instant fade-in runs.
  dragArrow.run(sequence(delay(wait), fadeIn(0), repeat(count, std::move(stroke)), place(kAside)));
}

void HintAnimation::BlinkHint(Vec2 at, int count) {
  // This is the sprite of the drag hint, so a blink ends a drag hint and the other way round. One
  // blink takes 1.5 s.
  take(dragArrow, at);
  dragArrow.show();
  dragArrow.run(repeat(count, sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f))));
}

void HintAnimation::RoundHint(Vec2 at, float wait) {
  take(hintRing, at);
  // The previous ring hint left the scale at 0.8.
  hintRing.setScale(1);
  hintRing.setZ(100000);
  hintRing.show();
  hintRing.run(sequence(delay(wait), fadeIn(0.01f), scaleTo(0, 0.8f)));
  // A second action beside the first, so the turning goes on by itself, one turn every 2 s, until
  // `take` or `putAway` stops it.
  hintRing.run(forever(rotateBy(2, 360)));
}

Vec2 HintAnimation::bobOffset(ArrowBobDirection direction) {
  // `BobNone` and values outside the table give no offset, so the arrow stands still.
  return direction >= BobDown && direction <= BobUpLeft ? kBobOffsets[direction] : Vec2{};
}

void HintAnimation::take(Sprite& sprite, Vec2 at) const {
  sprite.stopActions();
  // `hintRotation` is read here, so a change to it shows from the next hint on.
  sprite.setRotation(hintRotation);
  sprite.setPosition(at);
}

void HintAnimation::putAway(Sprite& sprite) {
  sprite.stopActions();
  sprite.setPosition({10000, 100000});
  sprite.setOpacity(0);
}

}  // namespace tortelane
