/*
 * Carries the milk, the vinegar and the cocoa to a bowl and tips them over it. The shared base
 * hides the shadow while a container is in the hand, and runs the tipping and the way home. When a
 * container meets its target, use starts the tip together with sound, drops or particles and a
 * reward, all planned around kPourTime. The milk fills a layer of its own, whereas the cocoa fills
 * the main bowl through the callback it was given.
 */
#include "levels/pancake/batter/ingredients.h"

#include "levels/pancake/batter/spoons.h"

namespace tortelane::pancake {
namespace {

constexpr float kPourTime = 1;
constexpr Vec2 kLifted{0, 90};
// A square of 50 by 50 that starts 50 above the finger. For the milk, a finger at (200, 200) puts
// the can at (200, 290) and the probe over x 200 to 250 and y 250 to 300, which meets the target
// at x 207 to 257 and y 254 to 304.
constexpr Rect kProbe{0, 50, 50, 50};

constexpr SpriteLayout kMediumBowlBack{"pancake_mediumbowlBack.png", {172, 191}, 7};
constexpr SpriteLayout kMediumBowlFront{"pancake_mediumbowlFront.png", {172, 191}, 10};
// With z 8 the milk lies between the back of the bowl (7) and its front (10). It starts unseen and
// is faded in by the pour; its position also serves the vinegar's reward.
constexpr SpriteLayout kMilkLayer{
    .picture = "pancake_mediumbowlFill.png", .at = {173, 192}, .z = 8, .opacity = 0};

constexpr SpriteLayout kCan{"pancake_milkCan.png", {349, 317}, 2};
constexpr SpriteLayout kCanShadow{"pancake_milkShadow.png", kCan.at, 1};
constexpr Vec2 kMilkSpout{192, 347};
constexpr DraggedTool::Handling kMilk{
    .arrowAtHome = {{322, 465}},
    .arrowWhileHeld = {{171, 318}},
    .homeArrowAfter = 0.1f,
    .followOffset = kLifted,
    .probe = kProbe,
    .target = {207, 254, 50, 50},
    .prompt = Prompt{Topic::Milk, "2 pour some milk.mp3", 1.17f},
    .nextAfter = 2,
};

constexpr SpriteLayout kBottle{"pancake_Bottle.png", {79, 345}, 1};
constexpr SpriteLayout kBottleShadow{"pancake_Shadow.png", kBottle.at, 0};
constexpr SpriteLayout kDrop{
    .picture = "pancake_vinegarDrop.png", .at = {175, 286}, .z = 8, .opacity = 0};
constexpr DraggedTool::Handling kVinegar{
    .arrowAtHome = {{107, 439}, 54.04f, BobUpRight},
    .arrowWhileHeld = {{168, 329}},
    .homeArrowAfter = 0.1f,
    .followOffset = kLifted,
    .probe = kProbe,
    .target = {106, 262, 50, 50},
    .prompt = Prompt{Topic::Vinegar, "3 ADD VINEGAR TO IT.mp3", 1.54f},
    .nextAfter = 1,
};

constexpr SpriteLayout kBox{"pancake_flourBox.png", {960, 316}, 2};
constexpr SpriteLayout kBoxShadow{"pancake_flourShadow.png", kBox.at, 0};
constexpr Vec2 kCocoaSpout{549, 409};
constexpr DraggedTool::Handling kCocoa{
    .arrowAtHome = {{922, 477}},
    .arrowWhileHeld = {{524, 454}},
    .heldArrowAfter = 0.2f,
    .homeArrowAfter = 0.1f,
    .followOffset = kLifted,
    .probe = kProbe,
    .target = {603, 376, 50, 50},
    .prompt = Prompt{Topic::Cocoa, "4 PUT SOME COCO POWDER.mp3", 1.75f},
    .nextAfter = 1,
};

}  // namespace

// The container is added while the base is being constructed, because DraggedTool reads home and
// its z from the sprite at that moment. The shadow is added later, but the lower z in its layout
// keeps it underneath.
Ingredient::Ingredient(Kitchen& kitchen, const Handling& handling, const SpriteLayout& container,
                       const SpriteLayout& shadow)
    : DraggedTool(kitchen, handling, kitchen.addSprite(container)), shadow(addSprite(shadow)) {}

// The cap is a child of the container, placed at its centre, so it moves and tilts along with it.
void Ingredient::addCap(std::string_view picture) {
  cap = &tool.addSprite({picture, tool.size().centre()});
}

// The shadow would otherwise stay on the table with nothing standing on it. It comes back through
// release after a miss, or through tip after a pour.
void Ingredient::pick() {
  shadow.hide();
  DraggedTool::pick();
}

void Ingredient::release() {
  shadow.show();
  DraggedTool::release();
}

// Three sequences run side by side and share kPourTime, so shadow and cap reappear just as the
// container is home. The can, for example, stands at (266, 327) turned by -50 for one second, then
// returns to (349, 317). A container without a cap, like the cocoa box, leaves cap null.
void Ingredient::tip(Vec2 at, int z, float rotation) {
  tool.run(sequence(standAt(at, z, rotation), delay(kPourTime), goHome()));
  shadow.run(showAfter(kPourTime));
  if (cap) cap->run(sequence(hideSelf(), showAfter(kPourTime)));
}

MilkCan::MilkCan(Kitchen& kitchen)
    : Ingredient(kitchen, kMilk, kCan, kCanShadow),
      milkLayer(addSprite(kMilkLayer)),
      stream(AddParticle(scene, "Z_soyMilkSpilling.plist", kMilkSpout, true, false, 8)) {
  addCap("pancake_milkCap.png");
  addSprite(kMediumBowlBack);
  addSprite(kMediumBowlFront);
}

void MilkCan::use() {
  tip({266, 327}, 2, -50);
  milkPourId = audio().play("milk pour.mp3");
  stream.restart();
  // The fade also acts as the timer of the pour: once the milk is fully visible, the sound and the
  // stream are stopped. The id kept in milkPourId makes sure that only this sound ends.
  milkLayer.run(sequence(fadeIn(kPourTime), call([this] { stop_particle(); })));
  kitchen.reward(kMilkLayer.at, kPourTime);
}

void MilkCan::stop_particle() {
  audio().stop(milkPourId);
  stream.stop();
}

VinegarBottle::VinegarBottle(Kitchen& kitchen)
    : Ingredient(kitchen, kVinegar, kBottle, kBottleShadow), drop(addSprite(kDrop)) {
  addCap("pancake_Cap.png");
}

void VinegarBottle::use() {
  tip({103, 261}, 2, 80);
  Action fall = together(FxSoundAction::create("liquid drop.mp3", 0.47f), fadeIn(0.1f),
                         moveBy(0.2f, {0, -50}));
  // Each round has to put the drop back at its start, as the fall is relative: from y 286 it ends
  // at 236, and a second fall without the reset would go on to 186. The fade of zero length hides
  // the drop before it jumps back up.
  drop.run(repeat(3, sequence(place(kDrop.at), std::move(fall), fadeOut(0))));
  kitchen.reward(kMilkLayer.at, kPourTime);
}

CocoaBox::CocoaBox(Kitchen& kitchen, FillBowl fillBowl)
    : Ingredient(kitchen, kCocoa, kBox, kBoxShadow),
      fillBowl(std::move(fillBowl)),
      powder(AddParticle(scene, "pepper.plist", kCocoaSpout, true, false, 2)) {}

// The box knows nothing of the main bowl's layers. It passes the length of the pour to fillBowl,
// so that the cocoa appears in the bowl while the powder falls.
void CocoaBox::use() {
  tip({671, 460}, 1, -60);
  audio().play("chocolate powder pour.mp3");
  powder.restart();
  fillBowl(kPourTime);
  kitchen.reward(kOverMainBowl, kPourTime);
}

}  // namespace tortelane::pancake
