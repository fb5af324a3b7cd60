/*
 * Takes the tray into the refrigerator and out again, with `state` deciding what a touch may do.
 * Taps on the door button lead from Closed to Loading, from Loaded to Cooling and from Cooled to
 * Unloading. drop() leads from Loading to Loaded and from Unloading to Done, and a timer ends
 * Cooling. The tray can be picked up only in Loading and Unloading, when the door stands open for
 * it.
 */
#include "levels/jelly/finishing/refrigerator.h"

namespace tortelane::jelly {
namespace {

struct Lamp {
  std::string_view off, on;
  Vec2 at;
  float onAfter, offAfter;
};

constexpr Lamp kLampYellow{
    "Ph7_p5_Yellow-Light-off.png", "Ph7_p5_Yellow-Light-on.png", {475, 605}, 1.5f, 1.5f};
constexpr Lamp kLampGreen{
    "Ph7_p5_Green-Light-off.png", "Ph7_p5_Green-Light-on.png", {533, 606}, 3.5f, 1};
constexpr Lamp kLampBlue{
    "Ph7_p5_Blue-Light-Off.png", "Ph7_p5_Blue-Light-on.png", {590, 604}, 5.5f, 0.5f};
// In the order of the member `lamps`, since one index serves both of them and kChimes.
constexpr Lamp kLamps[] = {kLampYellow, kLampGreen, kLampBlue};
// A chime lasts 1.17 s and the next comes 1 s after it: 1.5 + 1.17 + 1 = 3.67, and 3.67 + 1.17 + 1
// = 5.84.
constexpr float kChimes[] = {1.5f, 3.67f, 5.84f};
constexpr float kCoolingSeconds = 12;

/// The lamps shine through sockets in the background.
constexpr int kBehindBackground = -1;
constexpr int kInsideZ = 2;
// The door covers the tray inside, at 2, but not the tray on the table, at 4.
constexpr int kDoorZ = 3;
constexpr int kOnTableZ = 4;

constexpr std::string_view kDoorFrames = "Ph7_p5_Step-{}.png";
constexpr SpriteLayout kDoorButton{
    .picture = kLampBlue.off, .at = {528, 678}, .z = kBehindBackground, .scale = {4, 2}};
constexpr Vec2 kHandleOpen{521, 198};
constexpr Vec2 kHandleClosed{525, 676};
constexpr SpriteLayout kMist{.picture = "Ph7_p5_Cold-Environment-Layer.png",
                             .at = kCentre,
                             .z = 10,
                             .scale = 2,
                             .visible = false};

constexpr SpriteLayout kTray{
    .picture = "Ph7_p5_Fridge-tray.png", .at = {545, 225}, .z = kOnTableZ, .visible = false};
constexpr Vec2 kInside{541, 511};
constexpr Vec2 kOnTable{545, 208};
constexpr Vec2 kBurstInside{541, 451};

constexpr Arrow kOpenDoor{{659, 693}, 90, BobRight};
constexpr Refrigerator::Prompt kOpenIt{"Ph7_p6_OPEN THE DOOR .mp3", 0.9f, 1.28f, kOpenDoor, 2};
constexpr Refrigerator::Prompt kCloseIt{"Ph7_p6_CLOSE THE DOOR .mp3", 2, 1.25f, {{533, 274}}, 2};
constexpr Vec2 kRingInside{539, 499};
constexpr Vec2 kRingOnTable{539, 234};
constexpr Vec2 kWayLow{608, 277};
constexpr Vec2 kWayHigh{608, 525};

SpriteLayout unlit(const Lamp& lamp) { return {lamp.off, lamp.at, kBehindBackground}; }

}  // namespace

Refrigerator::Refrigerator(LevelSceneFrame& scene, Callback trayOut)
    : CarryStep(scene),
      trayOut(std::move(trayOut)),
      fridgeBackground(addSprite({"Ph7_p5_BG-i5.png", kCentre})),
      fridgeDoor(addSprite({.at = {531, 393}, .z = kDoorZ})),
      lamps{&addSprite(unlit(kLampYellow)), &addSprite(unlit(kLampGreen)),
            &addSprite(unlit(kLampBlue))},
      fridgeTray(addSprite(kTray)),
      trayMixtures{&addMould(460, {458, 133}), &addMould(230, {228, 134})},
      doorButton(addSprite(kDoorButton)),
      coldLayer(addSprite(kMist)),
      doorFrames(assets().pictures(numbered(kDoorFrames, 1, 3))) {
  prompt(kOpenIt, State::Closed);
}

// The parts of the mould are children of the tray, so they move, shrink and hide with it. `at` and
// `mixtureAt` are therefore places on the tray, not in the scene.
Sprite& Refrigerator::addMould(float x, Vec2 mixtureAt) {
  const Vec2 at{x, 115};
  fridgeTray.addSprite({"Ph7_p4_Bowl_Shadow.png", at, 1});
  fridgeTray.addSprite({"Ph7_p4_Bowl_Back.png", at, 1});
  fridgeTray.addSprite({"Ph7_p4_Bowl_Front.png", at, 3});
  return fridgeTray.addSprite({ofFruit("Ph7_p5_Fruits{}-juice.png"), mixtureAt, 2});
}

void Refrigerator::onTouchesBegan() {
  // The handle of the open door, at (521, 198), is close to the tray on the table, at (545, 208).
  // When it is not the door's turn, the touch must go on to CarryStep, or the tray could not be
  // picked up there.
  if (doorButton.holds(scene.touchPoint)) {
    if (state == State::Closed) return openDoor(State::Loading);
    if (state == State::Loaded) return closeDoor();
    if (state == State::Cooled) return openDoor(State::Unloading);
  }
  CarryStep::onTouchesBegan();
}

void Refrigerator::openDoor(State next) {
  // Set first: a prompt that awaits the old state lapses by this, and the test for Unloading below
  // needs the new one.
  state = next;
  audio().play("Ph7_p5_oven open.mp3");
  scene.arrowHint().HideHint();
  doorButton.setPosition(kHandleOpen);
  fridgeDoor.run(animate(numbered(kDoorFrames, 1, 3), 0.1f));
  // The second time the tray is visible already, and the sequence just keeps it busy for a second,
  // which holds off canPick().
  fridgeTray.run(sequence(delay(1), showSelf()));
  scene.after(2, [this] { showWayOfTray(); });
  if (state == State::Unloading) dimLamps();
}

void Refrigerator::closeDoor() {
  state = State::Cooling;
  audio().play(kTap);
  scene.arrowHint().HideHint();
  doorButton.setPosition(kHandleClosed);
  fridgeDoor.run(animate(numbered(kDoorFrames, 3, 1), 0.1f));
  scene.timers().once("FreezeAnimation", kCoolingSeconds, [this] { FreezeAnimation(); });
  lightLamps();
  for (Sprite* mixture : trayMixtures) mixture->setPicture(ofFruit("Ph7_p5_Fruits{}-Jelly.png"));

  coldLayer.show();
  // Done after 0.7 + 2 = 2.7 s, before cold_eniverment_anim() starts to scale the same layer at 3
  // s.
  coldLayer.run(sequence(delay(0.7f), scaleTo(2, 0.9f)));
  scene.timers().once("cold_eniverment_anim", 3, [this] { cold_eniverment_anim(); });
}

// The state is looked at when each part falls due. The voice of kOpenIt waits 0.9 s: if she taps
// the door after 0.5 s, the state is Loading by then, and neither voice nor arrow comes.
void Refrigerator::prompt(const Prompt& prompt, State awaited) {
  // A quick child is not to be asked for what she has just done; a prompt already begun plays on.
  const auto stillAwaited = [this, awaited] { return state == awaited; };
  scene.after(prompt.voiceAfter, [this, prompt, stillAwaited] {
    if (stillAwaited()) scene.run(FxSoundAction::create(prompt.voice, prompt.voiceSeconds));
  });
  scene.pointAtIf(prompt.arrow, prompt.arrowAfter, stillAwaited);
}

void Refrigerator::lightLamps() {
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    lamps[i]->run(FxImageChange::create(kLamps[i].on, kLamps[i].onAfter));
    scene.sayAfter(kChimes[i], "Ph7_p5_yellow, green & purple light on.mp3", 1.17f);
  }
}

void Refrigerator::dimLamps() {
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    lamps[i]->run(FxImageChange::create(kLamps[i].off, kLamps[i].offAfter));
  }
}

void Refrigerator::cold_eniverment_anim() {
  // The five sizes take 1.8 s each, so with the first pause the whole lasts 0.5 + 9 = 9.5 s.
  std::vector<Action> breaths = listOf(delay(0.5f));
  for (const float size : {0.5f, 0.59f, 0.9f, 1.f, 1.5f}) {
    breaths.push_back(sequence(scaleTo(0.9f, size), delay(0.9f)));
  }
  coldLayer.run(sequence(std::move(breaths)));
  scene.pointAt(kOpenDoor, 7.7f);
}

bool Refrigerator::canPick(Vec2 finger) const {
  // It is busy for a second after the door opens.
  return (state == State::Loading || state == State::Unloading) && !fridgeTray.busy() &&
         fridgeTray.holds(finger);
}

void Refrigerator::pick() {
  // The tray is free a second after the door opens, while the hint from openDoor() is due after
  // two. Left running, it would come up in the middle of the drag.
  scene.stopActions();
  state == State::Loading ? scene.arrowHint().RoundHint(kRingInside, 0.1f)
                          : scene.arrowHint().RoundHint(kRingOnTable, 0.5f);
  sayOnce("Ph7_p4_PLACE THE MOULD IN THE REFRIGERATOR .mp3", mouldVoicePlayed);
}

bool Refrigerator::follow(Vec2 finger) {
  holdAbove(fridgeTray, finger, 15);
  return fridgeTray.holds(state == State::Loading ? kInside : kOnTable);
}

void Refrigerator::drop() {
  audio().play(kPutDown);
  if (state == State::Loading) {
    state = State::Loaded;
    standTrayInside();
    scene.toolBurst(kBurstInside, 0.5f);
    prompt(kCloseIt, State::Loaded);
  } else {
    // No touch is answered in Done, neither by the door nor by the tray.
    state = State::Done;
    standTrayOnTable();
    scene.toolBurst(kOnTable, 0.5f);
    trayOut();
  }
}

void Refrigerator::putBack() {
  // The state does not change during a drag, so it still tells where the tray came from. Either
  // way its z comes back down from the 15 it had in her hand.
  state == State::Loading ? standTrayOnTable() : standTrayInside();
  showWayOfTray();
}

void Refrigerator::standTrayInside() {
  fridgeTray.setPosition(kInside);
  fridgeTray.setScale(0.65f);
  fridgeTray.setZ(kInsideZ);
}

void Refrigerator::standTrayOnTable() {
  fridgeTray.setPosition(kOnTable);
  fridgeTray.setScale(1);
  fridgeTray.setZ(kOnTableZ);
}

void Refrigerator::showWayOfTray() const {
  const bool in = state == State::Loading;
  scene.arrowHint().OneWayHintAnimation(1.5f, in ? kWayLow : kWayHigh, in ? kWayHigh : kWayLow, -1,
                                        2);
}

}  // namespace tortelane::jelly
