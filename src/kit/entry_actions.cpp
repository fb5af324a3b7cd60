/*
 * Turns an `ActionEffects` value into an animation and runs it on a node. Entrances and exits move
 * between the node's place and a point one window away, while the others scale or shake it where
 * it stands. The node's position at the time of the call counts as its home, so it should be at
 * rest by then.
 */
#include "kit/entry_actions.h"

#include "engine/prelude.h"
#include "kit/effects.h"

namespace tortelane {
namespace {

/// One window away: top, bottom, left, right.
constexpr Vec2 kBeyond[] = {{0, kDesignSize.height},
                            {0, -kDesignSize.height},
                            {-kDesignSize.width, 0},
                            {kDesignSize.width, 0}};

// The last offset is zero, which brings the node back to its exact place. Sixteen jolts of 0.03 s
// take 0.48 s, whatever duration was asked for.
constexpr Vec2 kShakeOffsets[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3}, {0, -5},
                                  {-5, 0}, {3, 3},  {0, -4}, {-5, 0},    {3, 3}, {3, 3},
                                  {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

Action shakeAround(Vec2 home) {
  std::vector<Action> jolts;
  for (const Vec2 offset : kShakeOffsets) jolts.push_back(moveTo(0.03f, home + offset));
  return sequence(std::move(jolts));
}

}  // namespace

void FxActionEffects::FxEntryAction(Node& node, float duration, float wait, ActionEffects effect) {
  const Vec2 home = node.position();
  switch (effect) {
    case EnterFromTop:
    case EnterFromBottom:
    case EnterFromLeft:
    case EnterFromRight:
      // The order of `kBeyond` has to match the order of the enum: `EnterFromLeft - EnterFromTop`
      // is 2, the entry to the left. The node jumps out there at once and spends the wait away
      // from home.
      node.setPosition(home + kBeyond[effect - EnterFromTop]);
      return node.run(sequence(delay(wait), ease(elasticOut(1), moveTo(duration, home))));
    case ExitToTop:
    case ExitToBottom:
    case ExitToLeft:
    case ExitToRight:
      return node.run(sequence(delay(wait),
                               ease(backIn, moveTo(duration, home + kBeyond[effect - ExitToTop]))));
    case ShrinkPulse: return node.run(sequence(delay(wait), scaleThrough(duration, {0.8f, 1})));
    case GrowPulse: return node.run(sequence(delay(wait), scaleThrough(duration, {1.1f, 1})));
    // Other actions stop before the wait, since a move still running would pull against the jolts,
    // which go to fixed points.
    case Shake: node.stopActions(); return node.run(sequence(delay(wait), shakeAround(home)));
    case Wobble:
      // `duration` is the length of one of the five steps, so 0.2 makes a wobble of 1 s.
      return node.run(scaleThrough(duration, {{1.2f, 1}, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, 1}));
  }
}

}  // namespace tortelane
