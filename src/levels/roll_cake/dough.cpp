/*
 * Takes the dough from its first swipe to the rolled-up sheet, with `stage` deciding what a touch
 * may do. Moves do the work while flattening, spreading and rolling up; only the jam is taken by
 * the start of a touch. One counter runs through both flattening and spreading without a reset: 1
 * to 4 are swipes of the pin, 5 to 254 are rubs. Most steps end by starting the looping hint for
 * the next one, and `rolledUp` is called as the last animation begins.
 */
#include "levels/roll_cake/dough.h"

#include <cmath>
#include <utility>

#include "levels/roll_cake/praise.h"

namespace tortelane::roll_cake {

struct Dough::Swipe {
  Vec2 from, to;
  float wait = 0.75f;
};

namespace {

constexpr SpriteLayout kBoard{
    .picture = "MilkShakewood.png", .at = {496, 273}, .scale = {0.9f, 1.2f}};
constexpr SpriteLayout kSpreadKnife{"Ph1_p4_knife.png", {108, 309}};
constexpr SpriteLayout kBowlShadow{"Ph6_p4_Bowl_Shadow.png", {936, 381}};
constexpr Vec2 kBowl{929, 379};
constexpr SpriteLayout kBowlHitArea{
    .picture = "Common_ArrowIndication.png", .at = {928, 397}, .scale = {3, 1}, .visible = false};
constexpr Vec2 kSheet{503, 306};

constexpr std::string_view kDoughSteps = "ph5_p3_Chapati_0{}.png";
constexpr std::string_view kPinFrames = "ph5_p3_Roller_animation_0{}.png";
constexpr Vec2 kPinNear{507, 198};
constexpr Vec2 kPinFar{507, 398};

/// How far up or down from where it began a swipe counts.
struct Reach {
  // Both ends are excluded: with 20 and 120, a swipe of exactly 20 doesn't count yet.
  float least, most;
  bool holds(float length) const { return length > least && length < most; }
};
constexpr Reach kPinSwipe{20, 120};
constexpr Reach kRollingSwipe{10, 40};
constexpr Rect kRubArea{329, 201, 350, 220};
constexpr Rect kRollingArea{350, 102, 500, 250};

// Milestones of `doughProgress`.
constexpr int kHalfFlat = 2;
constexpr int kFlat = 4;
constexpr int kJamPatchy = 90;
constexpr int kJamNearlyEven = 180;
// Counting goes on from kFlat, so the sheet takes 254 - 4 = 250 rubs.
constexpr int kJamEven = 254;

constexpr Arrow kTapJam{{923, 501}};
constexpr Dough::Swipe kFirstPush{{512, 261}, {512, 410}, 1.5f};
constexpr Dough::Swipe kPush{{512, 261}, {512, 510}};
constexpr Dough::Swipe kPull{kPush.to, kPush.from};
constexpr Dough::Swipe kFirstRub{{403, 330}, {621, 330}};
constexpr Dough::Swipe kRubAgain{{403, 280}, {621, 280}};
constexpr Dough::Swipe kRollUp{{512, 241}, {512, 371}};

constexpr Vec2 kFlatBurst{513, 313};
constexpr Vec2 kSpreadBurst{511, 312};
constexpr Vec2 kRolledBurst{503, 342};

}  // namespace

Dough::Dough(LevelSceneFrame& scene, int fruit, Callback rolledUp)
    : KitchenStep(scene),
      fruit(fruit),
      rolledUp(std::move(rolledUp)),
      bowlHitArea(addTable()),
      dough(addSprite({.picture = numbered(kDoughSteps, 1), .at = kSheet, .scale = 0})),
      rollingPin(addSprite({numbered(kPinFrames, 1), {kPinNear.x, -400}})),
      jamLayer(addSprite(
          {.picture = numbered("ph5_p3_Jam_Color_{}.png", fruit), .at = kSheet, .opacity = 0})) {
  dough.run(sequence(delay(0.7f), scaleTo(0.4f, 1)));
  rollingPin.run(sequence(delay(1), moveTo(0.5f, kPinNear)));
  demonstrate(kFirstPush);
}

// Called from the initialiser of `bowlHitArea`, so `fruit`, which it reads, must stay declared
// earlier.
Sprite& Dough::addTable() {
  addSprite(kBoard);
  addSprite(kSpreadKnife);
  addSprite(kBowlShadow);
  // The three bowl pictures share one position, and their order puts the jam between the back and
  // the front.
  addSprite({"Ph6_p4_Bowl_Back.png", kBowl});
  addSprite({numbered("Ph6_p4_Bread_Jam_{}.png", fruit), kBowl});
  addSprite({"Ph6_p4_Bowl_Front.png", kBowl});
  return addSprite(kBowlHitArea);
}

void Dough::demonstrate(const Swipe& swipe) const {
  scene.arrowHint().OneWayHintAnimation(swipe.wait, swipe.from, swipe.to, -1, 2);
}

std::vector<std::string> Dough::rollingFrames() const {
  // The inner call fills in the fruit and turns the doubled braces into a plain pair, which the
  // outer call fills with the frames 1 to 5.
  return numbered(numbered("ph5_p3_Fruit_{}_Rollani_{{}}.png", fruit), 1, 5);
}

// Until the bowl has been tapped, touches on the sheet leave its arrow alone: a hint to rub would
// send her after something that cannot work yet.
void Dough::onTouchesBegan() {
  if (stage == Stage::JamWaiting && bowlHitArea.holds(scene.touchPoint)) return takeJam();
  if (spreading() && jamLayer.holds(scene.touchPoint)) scene.arrowHint().HideHint();
}

void Dough::onTouchesMoved() {
  const Vec2 finger = scene.touchPoint;
  const float rise = finger.y - scene.touchStartPoint.y;
  if (stage == Stage::Flattening) {
    // A pin still on its way takes no swipe, so one long drag isn't counted again at each move.
    const bool onPin = rollingPin.holds(finger) && !rollingPin.busy();
    if (onPin && kPinSwipe.holds(std::abs(rise))) swipePin(rise > 0);
  } else if (spreading()) {
    // Each move event inside the area is one rub, however short.
    if (kRubArea.holds(finger)) rub();
  } else if (stage == Stage::Spread) {
    // The rise keeps its sign here, unlike the pin's, so only an upward swipe rolls the sheet.
    if (kRollingArea.holds(finger) && kRollingSwipe.holds(rise)) Roller_ani_ForFruit_part3();
  }
}

void Dough::onTouchesEnded() {
  audio().stop(rubSoundId);
  scene.settingPanel.ShowSettingPanel();
  if (!spreading() || !jamLayer.holds(scene.touchPoint)) return;
  // Lets the next rub start the sound again without waiting for the timer.
  Release_Sound();
  demonstrate(kRubAgain);
}

void Dough::Close_Part() {
  KitchenStep::Close_Part();
  // The demonstrations repeat without end, so one may still be playing when the part closes.
  scene.arrowHint().HideHint();
}

// The direction only picks the sound: the pin crosses to its other end whichever way she swipes.
void Dough::swipePin(bool upwards) {
  const bool pinIsFar = doughProgress % 2 == 1;
  if (doughProgress == 0) scene.instruct("ph5_DO IT PROPERLY .mp3");
  if (doughProgress == kHalfFlat) Appreciation_Sound_l5();
  audio().play(pinIsFar && !upwards ? "ph5_rolling pin down.mp3" : "ph5_rolling pin up.mp3");
  Roller_animation_part3();
}

void Dough::Roller_animation_part3() {
  scene.arrowHint().HideHint();
  scene.lockTouch(1);
  // Odd counts leave the pin far and even ones near. The first swipe makes the count 1, sends the
  // pin away and shows dough picture 2; the fourth brings it back with picture 5.
  const bool away = ++doughProgress % 2 == 1;
  rollingPin.run(
      together(moveTo(0.4f, away ? kPinFar : kPinNear), animate(numbered(kPinFrames, 1, 4), 0.1f)));
  dough.run(sequence(delay(0.2f), FxImageChange::create(numbered(kDoughSteps, doughProgress + 1))));

  if (doughProgress == kFlat) return putPinAway();
  demonstrate(away ? kPull : kPush);
}

void Dough::putPinAway() {
  stage = Stage::JamWaiting;
  // The 0.6 s wait lets the last 0.4 s stroke finish. The pin stays busy until this sequence ends,
  // which holds off spreading() even if the bowl is tapped early.
  rollingPin.run(sequence(delay(0.6f), moveTo(0.4f, {-700, kPinFar.y}),
                          FxSoundAction::create("ph5_APPLY THE MIXTURE ON THE ROLL .mp3", 2.14f)));
  scene.toolBurst(kFlatBurst, 0.4f);
  scene.pointAt(kTapJam, 2);
}

void Dough::takeJam() {
  stage = Stage::Spreading;
  scene.stopActions();
  scene.arrowHint().HideHint();
  demonstrate(kFirstRub);
}

void Dough::rub() {
  // The first rub gives an opacity of 5. The count grows by one at a time, so the equality tests
  // below can't skip a milestone.
  jamLayer.setOpacity(++doughProgress);
  scene.settingPanel.HideSettingPanel();
  scene.arrowHint().HideHint();
  if (doughProgress == kJamPatchy) audio().play("ph5_SPREAD IT EVENLY .mp3");
  if (doughProgress == kJamNearlyEven) Appreciation_Sound_l5();
  // The flag keeps one sound going over many moves. The timer clears it after 3.96 s, and the next
  // rub then plays the sound anew.
  if (!std::exchange(rubSoundOn, true)) {
    rubSoundId = audio().play("ph6_mixture rub.mp3");
    scene.timers().once("Release_Sound", 3.96f, [this] { Release_Sound(); });
  }
  if (doughProgress == kJamEven) finishSpreading();
}

void Dough::finishSpreading() {
  stage = Stage::Spread;
  audio().stop(rubSoundId);
  scene.settingPanel.ShowSettingPanel();
  scene.lockTouch(4);
  scene.toolBurst(kSpreadBurst, 0);
  // The first rolling frame stands in for the dough and the jam together, so the jam layer turns
  // transparent.
  dough.setPicture(rollingFrames().front());
  jamLayer.setOpacity(0);
  demonstrate(kRollUp);
}

void Dough::Roller_ani_ForFruit_part3() {
  // No touch handler acts in this stage, so the sheet is rolled only once.
  stage = Stage::RolledUp;
  scene.instruct("ph5_ROLL IT UP VERY NICELY .mp3");
  audio().play("ph5_dough fold.mp3");
  scene.arrowHint().HideHint();
  dough.run(animate(rollingFrames(), 0.3f));
  scene.toolBurst(kRolledBurst, 1.5f);
  // Called at once, while the five frames still have 5 x 0.3 = 1.5 s to play.
  rolledUp();
}

}  // namespace tortelane::roll_cake
