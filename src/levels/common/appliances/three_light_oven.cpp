/*
 * Takes a bake through its states: Closed, TrayWaiting, Loaded, Baking and SwitchedOff. Touches on
 * the button, and one upward swipe on the tray, move it on; enter() records the step, and delayed
 * actions, named timers and touch locks play it out. The sprites given to load() share the moves
 * in and out, so they must be loaded before the door is opened. The steps also call out, as with
 * opened() and bakeFood(), at fixed points.
 */
#include "levels/common/appliances/three_light_oven.h"

namespace tortelane {
namespace {

struct Light {
  std::string_view off;
  std::string_view on;
  // Seconds from the start of Cake_Baking_Ani_part3(), not from the press of the switch, which
  // comes 0.5 s earlier.
  float onAfter;
};

constexpr Light kLights[] = {
    {"ph4_p3_Yellow-light-off.png", "ph4_p3_Yellow-light-on.png", 0},
    {"ph4_p3_Green-Light-Off.png", "ph4_p3_Green-Light-On.png", 3.6f},
    {"ph4_p3_Red-Light-Off.png", "ph4_p3_Red-Light-On.png", 7.2f},
};
constexpr float kChimeSeconds = 1.17f;
constexpr std::string_view kHeatFrames = "ph4_p3_Step_Heat-{}.png";

// The layers from back to front: the oven's body at 0, then heat and baking food, the door, and
// the controls. Food waiting outside is in front of them all.
constexpr int kBehindDoorZ = 1;
constexpr int kDoorZ = 2;
constexpr int kControlsZ = 3;
constexpr int kWaitingZ = 10;

constexpr float kBelowScreen = -400;
constexpr float kInsideScale = 0.5f;
constexpr float kLeastSwipe = 40;
constexpr float kLongestSwipe = 120;

}  // namespace

ThreeLightOven::ThreeLightOven(LevelSceneFrame& scene, const Values& values)
    : KitchenStep(scene),
      values(values),
      ovenButton(addSprite({.picture = "CupCakeOvenBTNStart.png",
                            .at = values.button,
                            .z = kControlsZ,
                            .scale = values.buttonScale})),
      lights{&addSprite({kLights[0].off, values.lights, kControlsZ}),
             &addSprite({kLights[1].off, values.lights, kControlsZ}),
             &addSprite({kLights[2].off, values.lights, kControlsZ})},
      ovenHeat(addSprite({.picture = numbered(kHeatFrames, 1),
                          .at = values.heat,
                          .z = kBehindDoorZ,
                          .scale = values.heatScale,
                          .visible = false})),
      ovenBody(addSprite({"CupCakeOven.png", values.body})),
      doorClosed(addSprite({"CupCakeOvenDoorClose.png", values.doorClosed, kDoorZ})),
      doorOpen(addSprite({.picture = "CupCakeOvenDoorOpen.png",
                          .at = values.doorOpen,
                          .z = kDoorZ,
                          .visible = false})) {}

// Waits below the screen at its final x, so that it rises straight up when the door opens. Called
// after open(), it would miss that rise.
void ThreeLightOven::load(Sprite& sprite, Vec2 inFront, Vec2 inside) {
  own(sprite).setPosition({inFront.x, kBelowScreen});
  loads.push_back({sprite, inFront, inside});
}

void ThreeLightOven::onTouchesBegan() {
  if (!ovenButton.holds(scene.touchPoint)) return;
  switch (ovenState) {
    case State::Closed: return open();
    case State::Loaded: return switchOn();
    case State::Baking: return switchOff();
    // With the tray waiting the button does nothing; the swipe in onTouchesMoved() is what leads
    // on.
    case State::TrayWaiting:
    case State::SwitchedOff: return;
  }
}

void ThreeLightOven::onTouchesMoved() {
  if (ovenState != State::TrayWaiting || !tray().holds(scene.touchPoint)) return;
  const float rise = scene.touchPoint.y - scene.touchStartPoint.y;
  // Both limits are exclusive: for a touch begun at y 200, a move to 260 pushes the tray in, while
  // 240 or 330 does not. The push changes the state, so further moves of the same touch are
  // ignored.
  if (rise > kLeastSwipe && rise < kLongestSwipe) pushTrayIn();
}

void ThreeLightOven::enter(State next) {
  ovenState = next;
  audio().play("tap button.mp3");
  scene.arrowHint().HideHint();
}

void ThreeLightOven::open() {
  enter(State::TrayWaiting);
  Cake_Door_Open_part3();
  for (const Load& load : loads) {
    load.sprite.setZ(kWaitingZ);
    // The food arrives at 1.8 + 0.8 = 2.6 s, which is when the prompt below is spoken.
    load.sprite.run(sequence(delay(1.8f), moveTo(0.8f, load.inFront)));
  }
  tray().run(sequence(delay(2.6f), FxSoundAction::create(values.trayPrompt, 2.01f)));
  opened();
}

void ThreeLightOven::pushTrayIn() {
  enter(State::Loaded);
  audio().play("ph4_put sound.mp3");
  Cake_Move_inside(0.1f);
  // The food starts at 0.1 s and needs `slideInSeconds`, so a value above 0.9 would have the door
  // close before it is in. The touch lock of 1.1 s set by the slide reaches past this moment, when
  // the door sets its own.
  scene.timers().once("Cake_Door_Close_part3", 1, [this] { Cake_Door_Close_part3(); });
  trayPushedIn();
}

void ThreeLightOven::switchOn() {
  audio().play("ph4_WAIT FOR SOMETIME .mp3");
  enter(State::Baking);
  pressSwitch();
  scene.timers().once("Cake_Baking_Ani_part3", 0.5f, [this] { Cake_Baking_Ani_part3(); });
  switchedOn();
}

void ThreeLightOven::switchOff() {
  enter(State::SwitchedOff);
  pressSwitch();
  ovenHeat.run(sequence(animate(numbered(kHeatFrames, 3, 1), 0.5f), hideSelf()));
  scene.timers().once("Cake_Door_Open_part3", 1.5f, [this] { Cake_Door_Open_part3(); });
  scene.sayAfter(3, values.praise, 2.45f);
  Cake_Move_Outside(3.5f);
  scene.toolBurst(values.burst, 4.3f);
  switchedOff();
}

void ThreeLightOven::pressSwitch() {
  ovenButton.stopActions();
  ovenButton.run(scaleThrough(0.2f, {1.1f, 1}));
  audio().play("ph4_oven on-off.mp3");
  scene.Touch_off();
}

// Serves both openings: at once from open(), and after 1.5 s from switchOff(). With
// `closedDoorStays` the closed door is left showing along with the open one.
void ThreeLightOven::Cake_Door_Open_part3() {
  scene.lockTouch(2);
  audio().play("ph4_oven open.mp3");
  doorOpen.show();
  doorClosed.setVisible(values.closedDoorStays);
}

void ThreeLightOven::Cake_Door_Close_part3() {
  scene.lockTouch(2);
  audio().play("ph4_oven close.mp3");
  doorOpen.hide();
  doorClosed.show();
}

void ThreeLightOven::Cake_Move_inside(float wait) {
  scene.lockTouch(wait + 1);
  const float seconds = values.slideInSeconds;
  for (const Load& load : loads) {
    // A tray caught while it is still rising would be pulled out again, and asked for once more.
    if (load.sprite.position() != load.inFront) load.sprite.stopActions();
    // The z changes after the slide, so the food crosses in front of the door and is behind it by
    // the time the door closes.
    load.sprite.run(sequence(delay(wait),
                             together(moveTo(seconds, load.inside), scaleTo(seconds, kInsideScale)),
                             FxZorderLocal::create(kBehindDoorZ)));
  }
  // Spoken as the food comes to rest, on an action of the tray.
  tray().run(
      sequence(delay(wait + seconds), FxSoundAction::create("ph5_SWITCH ON THE OVEN .mp3", 1.69f)));
}

void ThreeLightOven::Cake_Move_Outside(float wait) {
  scene.lockTouch(wait + 1);
  for (const Load& load : loads) {
    // The food keeps its z behind the door while it moves and takes `bakedZ` once it is out.
    load.sprite.run(sequence(delay(wait), together(scaleTo(0.3f, 1), moveTo(0.3f, load.inFront)),
                             FxZorderLocal::create(values.bakedZ)));
  }
}

void ThreeLightOven::Cake_Baking_Ani_part3() {
  // The lock ends at 7.5 s, just after the red light at 7.2 s, so the oven can be switched off
  // before the voice asks for it.
  scene.lockTouch(7.5f);
  for (std::size_t i = 0; i < lights.size(); ++i) {
    lights[i]->run(
        sequence(delay(kLights[i].onAfter), FxImageChange::create(kLights[i].on),
                 FxSoundAction::create("ph4_yellow, green & red light on.mp3", kChimeSeconds)));
  }
  // A second action beside the one that lights the red lamp. It waits 7.2 + 1.17 = 8.37 s, so that
  // the voice follows the last chime.
  lights.back()->run(sequence(delay(kLights[2].onAfter + kChimeSeconds),
                              FxSoundAction::create("ph4_SWITCH OFF THE OVEN .mp3", 1.85f)));
  ovenHeat.run(sequence(delay(0.2f), showSelf()));
  // Runs beside the delayed showing above, so the frames are already advancing when the heat
  // appears at 0.2 s.
  ovenHeat.run(animate(numbered(kHeatFrames, 1, 3), 2.3f));
  bakeFood();
}

}  // namespace tortelane
