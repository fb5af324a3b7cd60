// The hints that no scene shows.

#include "kit/prelude.h"

namespace tortelane {
namespace {

// The first leg starts from wherever the node stands, so place it at `from` beforehand. One round
// takes twice `seconds`.
Action thereAndBack(float seconds, Vec2 from, Vec2 to) {
  return sequence(moveTo(seconds, to), moveTo(seconds, from));
}

// Clears what an earlier hint left running and leaves the pointer hidden, so the caller's action
// must show it after its wait.
void standForTap(Sprite& pointer, Vec2 anchor, Vec2 at, float rotation) {
  pointer.stopActions();
  pointer.setAnchor(anchor);
  pointer.setRotation(rotation);
  pointer.setPosition(at);
  pointer.hide();
}

}  // namespace

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int count,
                                        int moveSeconds) {
  take(dragArrow, from);
  dragArrow.show();
  dragArrow.setOpacity(255);
  // `moveSeconds` is the time one way: with a wait of 1, a count of 2 and 3 s a leg, the arrow is
  // put aside after 1 + 2 * 6 = 13 s.
  dragArrow.run(sequence(delay(wait),
                         repeat(count, thereAndBack(static_cast<float>(moveSeconds), from, to)),
                         place(kAside)));
}

void HintAnimation::OneWayHintAnimation2(float wait, Vec2 from, Vec2 to, int count,
                                         int moveSeconds) {
  const auto seconds = static_cast<float>(moveSeconds);
  const float turn = to.x < from.x ? -45 : 45;
  take(dragArrow, from + kDragArrowOffset);
  dragArrow.show();
  // The height of the arc grows with the distance: from (100, 100) to (400, 500) is 500 long, so
  // the arrow jumps 125 high and turns by 45.
  Action arc = together(jumpTo(seconds, to + kDragArrowOffset, (to - from).length() / 4),
                        rotateBy(seconds, turn));
  // The turn is relative and would add up from stroke to stroke, so the rotation is set back while
  // the arrow is hidden on its way to the start.
  Action stroke = sequence(std::move(arc), hideSelf(), place(from + kDragArrowOffset),
                           rotateTo(0, hintRotation), delay(0.2f), showSelf());
  dragArrow.run(sequence(delay(wait), fadeIn(0), repeat(count, std::move(stroke)), place(kAside)));
}

void HintAnimation::ShowTapHintHand(Vec2 at, float rotation, float wait) {
  standForTap(tapArrow, {0, 1}, at, rotation);
  // One tap lasts 0.3 + 0.1 + 0.3 + 0.3 = 1 s: shrink, hold, grow back, rest.
  Action tap = sequence(scaleTo(0.3f, 0.8f), delay(0.1f), scaleTo(0.3f, 1), delay(0.3f));
  tapArrow.run(sequence(delay(wait), showSelf(), repeat(kEndlessly, std::move(tap))));
}

void HintAnimation::ShowTapHintArrow(Vec2 at, float rotation, float wait) {
  standForTap(bobArrow, {0.5f, 1}, at, rotation);
  bobArrow.run(
      sequence(delay(wait), showSelf(), repeat(kEndlessly, scaleThrough(0.3f, {0.8f, 1}))));
}

void HintAnimation::BlinkHint(Vec2 at, int count, float scale) {
  take(dragArrow, at);
  dragArrow.setScale(scale);
  dragArrow.show();
  // A blink lasts 1 s. After the last one the arrow stays at `at`, faded out, and is not put
  // aside.
  dragArrow.run(repeat(count, sequence(fadeIn(0.3f), delay(0.5f), fadeOut(0.2f))));
}

void HintAnimation::RoundHint_small(Vec2 at, float wait) {
  take(hintRing, at);
  hintRing.setScale(0.4f);
  hintRing.setZ(100000);
  hintRing.show();
  // The fade and the endless pulse are separate actions, so the ring is already pulsing during the
  // wait; HideRoundHint() is what ends it.
  hintRing.run(sequence(delay(wait), fadeIn(0.01f)));
  hintRing.run(forever(scaleThrough(0.5f, {0.1f, 0.4f})));
}

void HintAnimation::HideRoundHint() { putAway(hintRing); }

void HintAnimation::setScalingEffect(Node& node) {
  node.run(forever(scaleThrough(0.3f, {1.1f, 1})));
}

// Ends every action on the node, not just the pulse, and leaves it at scale 1 whatever its scale
// was before.
void HintAnimation::StopScalingEffect(Node& node) {
  node.stopActions();
  node.setScale(1);
}

void HintAnimation::RoundBlinkHint(Vec2 at, float wait) {
  // The start is a named timer rather than an action, so that HideRoundBlinkHint() can call it off
  // while it is still waiting.
  timers().once("RoundBlinkHint", wait, [=, this] {
    for (Sprite* sprite : {&blinkSprite, &hintHand}) {
      take(*sprite, at);
      sprite->setScale(0.7f);
    }
    // Both loops last 1.2 s and run in opposite phase: the sprite fades in while the hand fades
    // out.
    blinkSprite.run(forever(sequence(fadeIn(0.5f), delay(0.2f), fadeOut(0.3f), delay(0.2f))));
    hintHand.run(forever(sequence(fadeOut(0.5f), delay(0.2f), fadeIn(0.3f), delay(0.2f))));
  });
}

void HintAnimation::HideRoundBlinkHint() {
  // Must be cancelled as well, or a start still waiting would bring both sprites back after they
  // were put away.
  timers().cancel("RoundBlinkHint");
  putAway(blinkSprite);
  putAway(hintHand);
}

void HintAnimation::Show_NewArrow_Hint(Vec2 at, float wait, ArrowBobDirection direction) {
  take(newArrow, at);
  newArrow.setMirrored(direction == BobRight);
  newArrow.setRotation(direction == BobDown ? 180 : 0);
  // The rest of 0.3 s follows the move out and back, so the arrow pauses at `at` between bobs.
  Action bob = sequence(
      together(thereAndBack(0.3f, at, at + bobOffset(direction)), scaleThrough(0.3f, {1.1f, 1})),
      delay(0.3f));
  newArrow.run(sequence(delay(wait), fadeIn(0), repeat(kEndlessly, std::move(bob))));
}

void HintAnimation::Hide_NewArrow_Hint() { putAway(newArrow); }

void HintAnimation::ShowIndication(float wait, Vec2 from, Vec2 to, int count) {
  // Drops an earlier run first, so that two runs never pull the arrow about at once. After the
  // last round it stays at `from` until HideIndication() parks it.
  HideIndication();
  indicationArrow.run(
      sequence(delay(wait), place(from), repeat(count, thereAndBack(0.5f, from, to))));
}

void HintAnimation::HideIndication() {
  indicationArrow.stopActions();
  indicationArrow.park();
}

}  // namespace tortelane
