/*
 * Waits for the gas to be switched on, then accepts the press that ends the step only after a
 * delay.
 */
#include "levels/jelly/stove/boiling.h"

namespace tortelane::jelly {
namespace {

constexpr Arrow kPressOn{{332, 338}, 305.39f, BobUpLeft};
constexpr Arrow kPressOff{{505, 321}, 64.36f, BobUpRight};

}  // namespace

Boiling::Boiling(LevelSceneFrame& scene, GasStove& stove, Callback switchedOff)
    : KitchenStep(scene), stove(stove), switchedOff(std::move(switchedOff)) {
  scene.pointAt(kPressOn);
  scene.sayAfter(0, "Ph7_p2_SWITCH ON THE GAS STOVE .mp3", 1.8f);
}

void Boiling::onTouchesBegan() {
  if (stove.pressOn()) {
    scene.pointAt(kPressOff, 2);
    scene.sayAfter(2, "Ph7_p6_SWITCH IT OFF.mp3", 1.02f);
    // Until this sets boils, pressOff is not even called, so an early press cannot end the step.
    scene.timers().once("IsStoveReady", 2.1f, [this] { IsStoveReady(); });
  } else if (boils && stove.pressOff()) {
    switchedOff();
  }
}

}  // namespace tortelane::jelly
