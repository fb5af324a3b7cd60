/*
 * Plays the cracking of an egg as a chain of callbacks. use() ends by calling enable_opacity(),
 * whose falling egg ends in turn by calling No_Opacity(). The held egg, the two shells and the
 * falling egg take turns on screen. The egg in the medium bowl, which the scene lends, is the last
 * to appear.
 */
#include "levels/pancake/mixing/egg.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kEggBowl{"kitchen_Bowl.png", {90, 255}, 2};
constexpr SpriteLayout kInHand{"pancake_eggUse_1.png", kParked, 100};
constexpr SpriteLayout kLeftShell{
    .picture = "pancake_eggL.png", .at = {270, 288}, .z = 50, .opacity = 0};
constexpr SpriteLayout kRightShell{
    .picture = "pancake_eggR.png", .at = {324, 287}, .z = 50, .opacity = 0};
// Hung by its top edge and given no height, so that scaling it up stretches it downward from
// between the shells.
constexpr SpriteLayout kFalling{.picture = "pancake_eggDrop_1.png",
                                .at = {297, 289},
                                .z = 50,
                                .anchor = {0.5f, 1},
                                .scale = {1, 0},
                                .opacity = 0};

constexpr Vec2 kOverBowl{297, 284};
constexpr Vec2 kOnRim{212, 243};

constexpr DraggedTool::Handling kHandling{
    .arrowAtHome = {{85, 384}},
    .arrowWhileHeld = {{299, 301}},
    .followOffset = {0, 50},
    .heldZ = kInHand.z,
    .probe = {0, 30, 30, 30},
    .target = {297, 284, 50, 50},
    .nextAfter = 1.85f,
};

}  // namespace

Egg::Egg(Kitchen& kitchen, Sprite& eggInBowl)
    : DraggedTool(kitchen, kHandling, kitchen.addSprite(kInHand)),
      eggInBowl(eggInBowl),
      eggBowl(addSprite(kEggBowl)),
      shells{&addSprite(kLeftShell), &addSprite(kRightShell)},
      fallingEgg(addSprite(kFalling)) {}

void Egg::pick() {
  tool.setPosition(scene.touchPoint);
  DraggedTool::pick();
}

// The wait and the first move bring the egg to the rim at 0.4 seconds, the delay given to the
// crack. Two jumps and the way back end at 1.1, and the fall takes 0.7 more, so No_Opacity() runs
// at 1.8, just within nextAfter.
void Egg::use() {
  scene.sayAfter(0.4f, "egg crack.mp3", 0.7f);
  tool.run(sequence(place(kOverBowl), delay(0.2f), moveTo(0.2f, kOnRim),
                    repeat(2, jumpBy(0.25f, {0, 0}, 30)), moveTo(0.2f, kOverBowl),
                    call([this] { enable_opacity(); })));
}

void Egg::enable_opacity() {
  tool.park();
  for (Sprite* shell : shells) shell->setOpacity(255);
  fallingEgg.run(sequence(
      together(FxSoundAction::create("egg splat.mp3", 0.55f), scaleTo(0.5f, 1), fadeIn(0.1f)),
      moveBy(0.2f, {0, -30}), fadeOut(0), call([this] { No_Opacity(); })));
}

void Egg::No_Opacity() {
  eggInBowl.run(fadeIn(0.2f));
  for (Sprite* shell : shells) shell->setOpacity(0);
  kitchen.reward(eggInBowl.position(), 0);
}

}  // namespace tortelane::pancake
