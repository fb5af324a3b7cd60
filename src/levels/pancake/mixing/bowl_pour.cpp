/*
 * Lets the medium bowl be dragged to the main bowl and emptied into it. The dragged tool is the
 * layer that holds all the bowl's parts, so they travel and tilt together. Dragging swaps the
 * picture of the bowl's back and moves a separate probe sprite, whose box is tested against the
 * target. On a hit, the pour crossfades the contents of the two bowls, and poured is called once
 * the medium bowl is back.
 */
#include "levels/pancake/mixing/bowl_pour.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kProbe{.picture = "done.png", .z = -100, .scale = 0.3f};
constexpr Vec2 kProbeOffset{100, 100};
constexpr SpriteLayout kStream{
    .picture = "pancake_Flow_1.png", .at = {477, 316}, .z = 8, .visible = false};

constexpr float kPourTime = 2.84f;
constexpr int kPutDownZ = 7;
/// The bowl's layer turns about the screen's centre, which swings the bowl up over the main bowl.
constexpr Vec2 kTippedAt{148, 0};
constexpr float kTilt = 50;
constexpr Vec2 kBurst{532, 296};

// The offset applies to the layer, in which the bowl is drawn at (307, 178), so the bowl appears 7
// to the right of the finger and 78 above it. No probe is given here because the class supplies
// its own from bowlProbe.
constexpr DraggedTool::Handling kHandling{
    .arrowAtHome = {{378, 143}, 134, BobDownRight},
    .arrowWhileHeld = {{415, 390}, 321.45f, BobUpLeft},
    .followOffset = {-300, -100},
    .heldZ = 20,
    .target = {452, 322, 30, 30},
    .nextAfter = kPourTime,
};

}  // namespace

BowlPour::BowlPour(Kitchen& kitchen, MediumBowl& bowl, Sprite& pouredMixture, Callback poured)
    : DraggedTool(kitchen, kHandling, bowl.bowlContainer),
      bowl(bowl),
      pouredMixture(pouredMixture),
      poured(std::move(poured)),
      bowlProbe(addSprite(kProbe)),
      stream(addSprite(kStream)) {}

void BowlPour::follow() {
  bowl.back.setPicture(MediumBowl::kLifted);
  // The probe has to move before the base class runs, since that tests its box at once; otherwise
  // the test would use the place of the touch before.
  bowlProbe.setPosition(scene.touchPoint + kProbeOffset);
  DraggedTool::follow();
}

void BowlPour::release() {
  bowl.back.setPicture(MediumBowl::kStanding);
  DraggedTool::release();
  // This must follow the base call, which sets the z that the layer had at the start and would
  // overwrite this one.
  tool.setZ(kPutDownZ);
}

void BowlPour::use() {
  bowl.back.run(sequence(delay(kPourTime), FxImageChange::create(MediumBowl::kStanding)));
  // The bowl stands tipped for the whole pour and is set down before poured is called. The fades
  // and the change of picture take the same 2.84 seconds, so the medium bowl is empty when it
  // returns.
  tool.run(sequence(standAt(kTippedAt, kPutDownZ, kTilt), delay(kPourTime),
                    standAt({0, 0}, kPutDownZ), call(poured)));
  bowl.mixed.run(fadeOut(kPourTime));
  bowl.milk.run(fadeOut(kPourTime));
  pouredMixture.run(fadeIn(kPourTime));
  // The group ends with its longest part, so the time given to the sound keeps the stream in sight
  // for the whole pour.
  stream.run(sequence(showSelf(),
                      together(FxSoundAction::create("Mixture pour in Bowl.mp3", kPourTime),
                               animate(numbered("pancake_Flow_{}.png", 1, 7), 0.2f)),
                      hideSelf()));
  kitchen.reward(kBurst, kPourTime);
}

}  // namespace tortelane::pancake
