/*
 * Lights the stove on a tap: the gas sound loops, the knob's picture changes, the flames fade in
 * and the kitchen goes on to the next step.
 */
#include "levels/pancake/stove/knob.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kKnob{"cake_view_Light_Off.png", {263, 316}, 1};
constexpr Arrow kArrow{{261, 250}, 180};

struct Flame {
  Vec2 at;
  float rotation;
};
constexpr Flame kFlames[] = {{{405, 644}, 0}, {{407, 412}, 90}, {{137, 639}, -90}};

}  // namespace

Knob::Knob(Kitchen& kitchen) : Step(kitchen, kArrow), knob(addSprite(kKnob)) {
  const std::vector<std::string> frames = numbered("fire_anima_cake_{}.png", 1, 4);
  for (const auto& [at, rotation] : kFlames) {
    flames.push_back(
        &addSprite({.picture = frames[0], .at = at, .z = 2, .rotation = rotation, .opacity = 0}));
    // The flames flicker from the start, though unseen at zero opacity, so lighting them takes no
    // more than a fade.
    flames.back()->run(forever(animate(frames, 0.2f)));
  }
}

void Knob::onTouchesBegan() {
  if (!knob.holds(scene.touchPoint)) return;
  audio().loop("Gas stove sound.mp3");
  TapSound();
  // The hint goes before nextStep(), so that it cannot wipe out an arrow of the step that follows.
  scene.arrowHint().HideHint();
  knob.setPicture("cake_view_Light_On.png");
  for (Sprite* flame : flames) flame->run(fadeIn(1.5f));
  kitchen.reward(knob.position(), 0);
  kitchen.nextStep(0);
}

}  // namespace tortelane::pancake
