// The members of FxEffects that no scene uses.

#include "kit/prelude.h"

namespace tortelane {

void FxEffects::BouncingJelly_Inner1(Node& node, float step, float wait) {
  BouncingJelly_Inner(node, step, wait);
}

void FxEffects::BouncingJelly_Repeat(Node& node, float step, float wait) {
  // The wait is handed to the repeated action instead of being put before the loop.
  node.run(forever(hoppingJelly(step, wait)));
}

void FxEffects::SmartJelly(Node& node, float step, float wait) {
  // Flattens the node to 0.4 of its height, then springs back a little past full size before
  // settling. A step of 0.2 after a wait of 1 ends at 1.4 s.
  node.run(sequence(delay(wait), scaleTo(step, {1, 0.4f}), ease(backOut, scaleTo(step, 1))));
}

void FxEffects::SmartJelly_Square(Node& node, float step, float wait) {
  SmartJelly(node, step, wait);
}

void FxEffects::SmartJelly_Circle(Node& node, float step, float wait) {
  SmartJelly(node, step, wait);
}

void FxEffects::SimpleJelly(Node& node, float step, float wait) {
  node.run(sequence(delay(wait), scaleThrough(step, {1.2f, 1})));
}

void FxEffects::ShakingJelly(Node& node, float step, float wait) {
  // Width and height take turns at 1.2, and the closing 1 brings the node back to its plain size.
  // A node that had another scale before does not get it back.
  node.run(
      sequence(delay(wait), scaleThrough(step, {{1.2f, 1}, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, 1})));
}

void FxEffects::ShakingJelly_Square(Node& node, float step, float wait) {
  ShakingJelly(node, step, wait);
}

void FxEffects::ShakingJelly_Circle(Node& node, float step, float wait) {
  ShakingJelly(node, step, wait);
}

void FxEffects::ShakingJelly_Circle_Inner(Node& node, float step, float wait) {
  ShakingJelly(node, step, wait);
}

void FxEffects::ShakingJelly_Square_m(Node& node, float step, float wait) {
  ShakingJelly(node, step, wait);
}

void FxEffects::ShakingJelly_Square_menu(Node& node, float step, float wait) {
  // Unlike ShakingJelly this is a single stretch, to 1.4 of the width, with a springy return.
  node.run(sequence(delay(wait), scaleTo(step, {1.4f, 1}), ease(backOut, scaleTo(step, 1))));
}

void FxEffects::ShakingJelly_Square_inner(Node& node, float step, float wait) {
  ShakingJelly_Square_menu(node, step, wait);
}

void FxEffects::Jumping_Circle(Node& node, float step, float wait) {
  // The jump lasts two steps because the tilt and the stretch each pass through two targets, so
  // all three end together: 0.6 s for a step of 0.3. The jump has no displacement, so the node
  // lands where it began.
  const auto hop = [step](float tilt) {
    return together(jumpBy(2 * step, {0, 0}, 25), rotateThrough(step, {tilt, 0}),
                    scaleThrough(step, {{1, 1.1f}, 1}));
  };
  // The wait is inside the loop and comes before each pair of hops. With a step of 0.3 and a wait
  // of 1, a round takes 1 + 0.6 + 0.6 = 2.2 s, leaning first one way and then the other.
  node.run(forever(sequence(delay(wait), hop(-5), hop(5))));
}

void FxEffects::Indication_Square1(Node& node, float step, float wait) {
  Indication_Circle_Large(node, step, wait);
}

// Runs the square's effect, so a change to Indication_Square shows here too.
void FxEffects::Indication_Circle(Node& node, float step, float wait) {
  Indication_Square(node, step, wait);
}

// The step is ignored, since the node appears at one moment, after the wait.
void FxEffects::Visible_Effect(Node& node, float, float wait) {
  node.run(sequence(delay(wait), showSelf()));
}

// Takes a Sprite, where the other effects here accept any Node.
void FxEffects::Shaky(Sprite& sprite, float step, float wait) {
  sprite.run(sequence(delay(wait), shakeGrid(step, 10, 10, 3)));
}

}  // namespace tortelane
