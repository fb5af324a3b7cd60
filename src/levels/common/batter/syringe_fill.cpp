/*
 * Keeps the filling as two numbers, an amount that sets the height of plunger and marker and a
 * scale for the batter picture; suck() and push() change both, and movePlunger() animates the
 * parts to match. The parts are children of the syringe sprite and travel with it. A caller asks
 * tapped() or swiped() first and then makes the stroke. Neither stroke checks the amount, so
 * keeping them in order is up to the caller, with empty() to help.
 */
#include "levels/common/batter/syringe_fill.h"

namespace tortelane {
namespace {

constexpr std::string_view kSyringeGlass = "ph1_p2_04-Glass.png";
constexpr std::string_view kSyringeMiddle = "ph1_p2_03-Middle-Part.png";

constexpr float kFilling = 80;
// A full syringe goes 80, 40, 0. These whole numbers are exact as floats, so empty() can compare
// with 0.
constexpr float kPerMould = 40;
constexpr float kLongestSwipe = 120;
constexpr float kStrokeSeconds = 0.35f;

// Heights above the syringe's middle when it is empty.
constexpr float kMarkerHeight = 50;
constexpr float kPlungerHeight = -80;
constexpr float kFillHeight = -100;

}  // namespace

// The amount and the scale are declared ahead of the part sprites because their starting places
// are computed from them.
SyringeFill::SyringeFill(LevelSceneFrame& scene, const Values& values)
    : syringe(scene.addSprite({.picture = "ph1_p2_06-Bottom-Part.png",
                               .at = values.startsAt,
                               .z = values.z,
                               .rotation = 20})),
      scene(scene),
      leastSwipe(values.leastSwipe),
      batterAmount(values.startsFull ? kFilling : 0),
      fillScale(values.startsFull ? 1 : 0),
      syringeMarker(syringe.addSprite({.picture = "round-indication.png",
                                       .at = onAxis(kMarkerHeight + batterAmount),
                                       .z = 5,
                                       .scale = values.markerScale,
                                       .visible = false})),
      syringeFill(syringe.addSprite({.picture = "ph1_p2_05-Fill.png",
                                     .at = onAxis(kFillHeight),
                                     .anchor = {0.5f, 0.2f},
                                     .scale = {1, fillScale}})),
      plungerTop(
          syringe.addSprite({"ph1_p2_02-Top-Part.png", onAxis(kPlungerHeight + batterAmount)})),
      plungerHead(
          syringe.addSprite({"ph1_p2_01 Top-Part.png", onAxis(kPlungerHeight + batterAmount)})) {
  syringe.addSprite({kSyringeGlass, onAxis(0)});
  syringe.addSprite({kSyringeMiddle, onAxis(0)});
}

bool SyringeFill::tapped() const {
  // The marker is a child of the syringe, so the touch must first be put into the syringe's
  // coordinates.
  return !syringe.busy() && syringeMarker.holds(syringe.fromParent(scene.touchPoint));
}

bool SyringeFill::swiped(Stroke stroke) const {
  // Only the vertical distance counts. Moving from y = 300 to 360 gives 60 for Suck and -60 for
  // Push, which can then not pass a positive least length.
  const float upwards = scene.touchPoint.y - scene.touchStartPoint.y;
  const float length = stroke == Stroke::Suck ? upwards : -upwards;
  return !syringe.busy() && syringe.holds(scene.touchPoint) && length > leastSwipe &&
         length < kLongestSwipe;
}

void SyringeFill::suck(std::string_view sound) {
  batterAmount += kFilling;
  fillScale += 1;
  movePlunger(sound);
}

void SyringeFill::push(std::string_view sound) {
  batterAmount -= kPerMould;
  fillScale -= 0.4f;
  movePlunger(sound);
}

Vec2 SyringeFill::onAxis(float height) const { return syringe.size().centre() + Vec2{0, height}; }

void SyringeFill::movePlunger(std::string_view sound) {
  audio().play("tap button.mp3");
  audio().play(sound);
  scene.lockTouch(0.4f);
  // The goals are worked out from the amount, not from where the parts are: the plunger stands at
  // -80 when empty and at 0 with a filling of 80.
  plungerTop.run(moveTo(kStrokeSeconds, onAxis(kPlungerHeight + batterAmount)));
  plungerHead.run(moveTo(kStrokeSeconds, onAxis(kPlungerHeight + batterAmount)));
  syringeMarker.run(moveTo(kStrokeSeconds, onAxis(kMarkerHeight + batterAmount)));
  syringeFill.run(scaleTo(kStrokeSeconds, {1, fillScale}));
}

}  // namespace tortelane
