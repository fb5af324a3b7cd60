/*
 * Swaps two sprites, parking one while the other is in use. The held one slides away and parks
 * itself, and a delay on the board's one brings it home no sooner than that.
 */
#include "levels/common/physics/knife.h"

namespace tortelane {
namespace {

constexpr SpriteLayout kInHand{"knife-On-Hand.png", kParked, 10, {0.5f, 0.4f}};
constexpr float kFollowThrough = 50;

}  // namespace

Knife::Knife(Node& scene, const Values& values)
    : values(values),
      knifeOnBoard(scene.addSprite({"knife-On-Board.png", values.home})),
      knifeInHand(scene.addSprite(kInHand)) {}

void Knife::beckon() const { knifeOnBoard.run(forever(scaleThrough(0.5f, {0.9f, 1}))); }

void Knife::take() const {
  knifeInHand.stopActions();
  // The position must be read before the board's knife is parked below.
  knifeInHand.setPosition(knifeOnBoard.position());
  knifeInHand.setZ(values.heldZ);
  stopAndPark(knifeOnBoard);
}

// For a piece at height 300 that is 100 high, the knife goes to 350 and then down to 200. It is
// parked at 1.1 s, just before the other returns.
void Knife::chop(const Node& piece, float x) const {
  const float reach = piece.height() / 2;
  knifeInHand.run(sequence(moveTo(0.5f, {x, piece.y() + reach}),
                           moveTo(0.3f, {x, piece.y() - reach - kFollowThrough}),
                           moveTo(0.3f, values.afterChop), parkSelf()));
  // Runs alongside the moves, so that the sound starts with the downstroke.
  knifeInHand.run(sequence(delay(0.5f), FxSoundAction::create("Ph2_cutting.mp3", 1)));
  knifeOnBoard.run(sequence(delay(1.2f), place(values.home)));
}

void Knife::putBack() const {
  knifeInHand.run(sequence(moveTo(0.3f, values.afterMiss), parkSelf()));
  knifeOnBoard.run(sequence(delay(0.3f), place(values.home)));
}

}  // namespace tortelane
