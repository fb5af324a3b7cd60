/*
 * Fits the shared three-light oven out with this level's positions, sounds and pictures, and fills
 * its hooks with hints and the browning of the roll.
 */
#include "levels/roll_cake/baking.h"

#include <utility>

namespace tortelane::roll_cake {
namespace {

constexpr int kTrayZ = 10;
constexpr ThreeLightOven::Values kOven{
    .button = {734, 258},
    .buttonScale = 0.8f,
    .lights = {772, 531},
    .heat = {444, 430},
    .body = {524, 430},
    .doorClosed = {443, 423},
    .doorOpen = {315, 429},
    .closedDoorStays = true,
    .slideInSeconds = 0.3f,
    .bakedZ = kTrayZ,
    .burst = {504, 270},
    .trayPrompt = "ph5_PUT THE BAKING TRAY IN THE OVEN .mp3",
    .praise = "ph5_FANTASTIC WORK .mp3",
};
constexpr Vec2 kBesideButton{784, 203};
constexpr Vec2 kSwipeFrom{512, 285};
constexpr Vec2 kSwipeTo{512, 410};

}  // namespace

Baking::Baking(LevelSceneFrame& scene, Callback baked)
    : ThreeLightOven(scene, kOven),
      baked(std::move(baked)),
      ovenTray(scene.addSprite({.picture = "ph4_p3_Oven-tray.png", .z = kTrayZ})),
      trayRoll(scene.addSprite({.picture = "ph5_p4_rollbakingStep-1.png", .z = kTrayZ})) {
  load(ovenTray, {505, 220}, {475, 350});
  load(trayRoll, {512, 245}, {482, 360});
  scene.arrowHint().BlinkHint(kBesideButton, 1);
}

// Points at the one button both for switching on, 1 s after the tray is in, and for switching off,
// 7.2 s after the oven starts.
void Baking::blinkAtButton(float wait) {
  scene.after(wait, [this] { scene.arrowHint().BlinkHint(kBesideButton, -1); });
}

void Baking::opened() { scene.arrowHint().OneWayHintAnimation(2.8f, kSwipeFrom, kSwipeTo, -1, 2); }

void Baking::bakeFood() {
  // The brown picture comes 3 s into the baking, well before the 7.2 s hint to switch off.
  trayRoll.run(sequence(delay(3), FxImageChange::create("ph5_p4_rollbakingStep-2.png")));
}

}  // namespace tortelane::roll_cake
