/*
 * Sets the cupcake's values for the three-light oven and guides the child through it with arrows
 * and a swipe hint. The constructor loads the tray and both cups, and the hooks then point at the
 * next thing to do: push the tray in, switch on, switch off. Switching off ends the part through
 * `baked`.
 */
#include "levels/cupcake/baking.h"

namespace tortelane::cupcake {
namespace {

constexpr ThreeLightOven::Values kOven{
    .button = {730, 183},
    .lights = {767, 456},
    .heat = {434, 360},
    .heatScale = {0.9f, 1.15f},
    .body = {520, 356},
    .doorClosed = {439, 349},
    .doorOpen = {310, 353},
    .slideInSeconds = 0.8f,
    .bakedZ = 5,
    .burst = {504, 384},
    .trayPrompt = "ph4_PLACE THE TRAY IN THE OVEN .mp3",
    .praise = "ph4_WONDERFUL.mp3",
};

// The tray, the left cup and the right cup.
constexpr Vec2 kInFront[] = {{505, 220}, {386, 255}, {631, 255}};
constexpr Vec2 kInside[] = {{475, 300}, {420, 320}, {536, 320}};

constexpr Arrow kOpenArrow{{647, 250}, 314.22f, BobUpLeft};
constexpr Arrow kSwitchOnArrow{{640, 242}, 311.19f, BobUpLeft};
constexpr Arrow kSwitchOffArrow{{640, 242}, 311, BobUpLeft};
constexpr Vec2 kSwipeFrom{527, 271};
constexpr Vec2 kSwipeTo{520, 367};

}  // namespace

Baking::Baking(LevelSceneFrame& scene, const Bakeware& bakeware, Callback baked)
    : ThreeLightOven(scene, kOven), baked(std::move(baked)), cups(bakeware.cups) {
  // Each sprite takes the same index in both tables, so the order tray, left cup, right cup must
  // match theirs.
  load(bakeware.ovenTray, kInFront[0], kInside[0]);
  load(cups[0].back, kInFront[1], kInside[1]);
  load(cups[1].back, kInFront[2], kInside[2]);
  scene.lockTouch(2.8f);
  scene.pointAt(kOpenArrow, 2);
}

void Baking::opened() {
  scene.after(2.5f, [this] {
    // A quick child may have caught the tray on its way up.
    if (state() != State::TrayWaiting) return;
    scene.arrowHint().OneWayHintAnimation(2.8f, kSwipeFrom, kSwipeTo, -1, 2);
  });
}

void Baking::trayPushedIn() { scene.pointAt(kSwitchOnArrow, 2.8f); }

void Baking::switchedOn() { scene.pointAt(kSwitchOffArrow, 8); }

void Baking::bakeFood() {
  // Both cakes play stages 1 to 5 at once; stage 1 is the picture they were made with.
  for (const Cup& cup : cups) cup.cake.run(animate(numbered(Cup::kCakeStages, 1, 5), 1.5f));
}

}  // namespace tortelane::cupcake
