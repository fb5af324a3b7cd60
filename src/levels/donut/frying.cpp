/*
 * Fries two donuts through a one-way chain of states: Waiting, Frying, Ready, Lifted. Taps count
 * only in Waiting and Ready. In between, a repeating timer raises `fryCount`, and after the last
 * step a further delay opens Ready. The lift stops timer, sound and shaking, then hands the count
 * to the scene.
 */
#include "levels/donut/frying.h"

namespace tortelane::donut {
namespace {

constexpr SpriteLayout kPanBack{"ph1_p3_Back.png", {693, 376}, 1};
// At 4 the front wall covers all else in the pan, so the net can sink behind it.
constexpr SpriteLayout kPanFront{"ph1_p3_Front.png", {693, 376}, 4};
constexpr SpriteLayout kOil{"ph1_p3_01_0001.png", {696, 380}, 2};
constexpr SpriteLayout kBubbles{
    .picture = "ph1_p3_Oil_Bubble01.png", .at = {721, 361}, .z = 2, .visible = false};
constexpr SpriteLayout kNet{"ph1_p3_Net.png", {683, 475}, 2};
constexpr SpriteLayout kNetHandle{"ph1_p3_Upper-Handle.png", {683, 475}, 3};
constexpr SpriteLayout kDonut{"ph1_p3_Donut-01.png", {700, 482}, 2};
constexpr SpriteLayout kSidePlate{"ph1_p3_Plate.png", {216, 254}, 2};
constexpr SpriteLayout kPlatedDonut{"ph1_p3_Donut.png", {213, 271}, 2};

constexpr Rect kTapZone{655, 362, 200, 200};
constexpr float kDip = 70;
constexpr Arrow kLowerArrow{{693, 600}};
constexpr Arrow kLiftArrow{{673, 600}};

constexpr std::string_view kFryTimer = "Donut_Fry_part3";
// Steps come 2.5 s apart. The warning sounds at count 2, the donuts brown 5 s later at count 4,
// and another 2.5 s pass before they can be lifted.
constexpr float kFryStep = 2.5f;
constexpr int kCarefulAt = 2;
constexpr int kBrownAt = 4;

// One round takes 0.2 s and ends at 0 degrees, so the endless repeat doesn't drift.
void Vibrate_Effect(Node& node) {
  node.run(forever(sequence(rotateTo(0.05f, 0.5f), rotateTo(0.1f, -0.5f), rotateTo(0.05f, 0))));
}

}  // namespace

// Oil, bubbles, net and donuts share z 2 and stack in the order they are added, which is the order
// of the member declarations. Reordering those changes what covers what.
Frying::Frying(LevelSceneFrame& scene, std::function<void(int)> lifted)
    : KitchenStep(scene),
      lifted(std::move(lifted)),
      panBack(addSprite(kPanBack)),
      panFront(addSprite(kPanFront)),
      oilSurface(addSprite(kOil)),
      oilBubbles(addSprite(kBubbles)),
      fryNet(addSprite(kNet)),
      netHandle(addSprite(kNetHandle)),
      fryingDonuts{&addSprite(kDonut), &addSprite(kDonut)} {
  addSprite(kSidePlate);
  addSprite(kPlatedDonut);
  Oil_Animation_Part3();
  // Over a net that is already in the oil it would ask for a tap that does nothing.
  scene.pointAtIf(kLowerArrow, 0.2f, [this] { return fryState == State::Waiting; });
}

void Frying::onTouchesBegan() {
  const Vec2 finger = scene.touchPoint;
  // The endless shaking counts as one action on the handle. A second one means that the net is
  // still moving, and the tap is ignored.
  if (!fryNet.holds(finger) || !kTapZone.holds(finger) || netHandle.actionCount() > 1) return;
  if (fryState == State::Waiting) {
    lowerNet();
  } else if (fryState == State::Ready) {
    liftNet();
  }
}

void Frying::Close_Part() {
  // The timer is kept by the scene and its callback captures this step, so it has to be cancelled
  // here; the oil sound loops until it is stopped.
  stopFrying();
  KitchenStep::Close_Part();
  scene.arrowHint().HideHint();
}

void Frying::lowerNet() {
  fryState = State::Frying;
  answerTap();
  scene.timers().every(kFryTimer, kFryStep, 5, [this] { Donut_Fry_part3(); });
  // At z 1 the net and donuts drop behind the oil, which stays at 2. Lifting brings them back to 2
  // and up by the same 70.
  Moving_Oil_Net_Part3(1, -kDip);
  Oil_Bubble_Animation_Part3();
  start_Vibrate();
}

void Frying::liftNet() {
  fryState = State::Lifted;
  stopFrying();
  answerTap();
  // Must come before the net moves: it stops every action on these sprites and would end the rise
  // as well.
  stop_Vibrate();
  oilBubbles.hide();
  oilBubbles.pauseActions();
  Moving_Oil_Net_Part3(2, kDip);
  lifted(fryCount);
}

void Frying::answerTap() {
  scene.tapSound();
  scene.timers().once("setting_pnl_show", 0.5f, [this] { scene.settingPanel.ShowSettingPanel(); });
  scene.arrowHint().HideHint();
}

void Frying::Moving_Oil_Net_Part3(unsigned z, float rise) {
  scene.lockTouch(0.5f);
  for (Sprite* sprite : {&fryNet, fryingDonuts[0], fryingDonuts[1]}) {
    sprite->run(together(FxZorderLocal::create(z), moveBy(0.35f, {0, rise})));
  }
  // The handle keeps its z of 3, so it stays in front of the oil even when the net is under it.
  netHandle.run(moveBy(0.35f, {0, rise}));
}

void Frying::Oil_Animation_Part3() {
  oilSurface.run(forever(animate(numbered("ph1_p3_01_000{}.png", 1, 9), 0.3f)));
}

void Frying::Oil_Bubble_Animation_Part3() {
  oilBubbles.show();
  oilSound = audio().loop("ph1_p1_donut dip in oil.mp3");
  oilBubbles.run(forever(animate(numbered("ph1_p3_Oil_Bubble0{}.png", 1, 7), 0.3f)));
}

void Frying::Donut_Fry_part3() {
  // The timer is set up with 5, more than the four steps needed. Without this check a further call
  // would start the closing voice and delay again.
  if (fryCount == kBrownAt) return;
  if (++fryCount == kCarefulAt) audio().play("ph1_p1_BE CAREFUL .mp3");
  if (fryCount < kBrownAt) return;

  // The count doubles as the picture's number: at 4 this is "ph1_p3_Donut-04.png".
  for (Sprite* donut : fryingDonuts) donut->setPicture(numbered("ph1_p3_Donut-0{}.png", fryCount));
  audio().play("ph1_p1_THEY ARE ALMOST READY .mp3");
  scene.after(2.5f, [this] {
    fryState = State::Ready;
    scene.pointAt(kLiftArrow);
  });
}

// Called by the lift and again by `Close_Part`, so it may run twice, or before the net was ever
// lowered, with `oilSound` still 0.
void Frying::stopFrying() {
  scene.timers().cancel(kFryTimer);
  audio().stop(oilSound);
}

// One list for starting and stopping, so whatever shakes is also stilled. The oil surface is left
// out, as stopping its actions would end its animation.
std::array<Sprite*, 6> Frying::vibrating() const {
  return {&panBack, &fryNet, &netHandle, fryingDonuts[0], fryingDonuts[1], &panFront};
}

void Frying::start_Vibrate() {
  for (Sprite* sprite : vibrating()) Vibrate_Effect(*sprite);
}

void Frying::stop_Vibrate() {
  for (Sprite* sprite : vibrating()) sprite->stopActions();
}

}  // namespace tortelane::donut
