/*
 * Cooks the syrup in a fixed order: water, sugar, stove on, flavour, stove off. The order is kept
 * by state rather than by a step counter: the sugar is brought in only by the water's animation,
 * the stove lights only once the sugar is poured, and it goes off only once choices.flavourColour
 * is set. Touches are offered to the jug, the sugar and the flavour bottles in turn, and each pour
 * schedules its own effects and the hint for what comes next. Switching the stove off calls
 * cooked.
 */
#include "levels/fruit_candy/syrup_cooking.h"

#include <utility>

#include "levels/common/batter/sugar_stream.h"

namespace tortelane::fruit_candy {
namespace {

constexpr GasStove::Layout kStove{
    .body = {509, 388},
    .offButton = {409, 301},
    .onButton = {367, 301},
    .flame = {516, 327},
    .steamLeft = {498, 510},
    .steamRight = {562, 497},
    .boilingSound = "ph3_Boiling water.mp3",
};
constexpr SpriteLayout kStoveBlackButton{"Ph3_p2_Stove_Black-Btn.png", {645, 301}};
constexpr SpriteLayout kStoveBowlBack{"Ph3_p3_Bowl-Back.png", {521, 443}};
constexpr SpriteLayout kStoveBowlFront{"Ph3_p3_Bowl-Front.png", kStoveBowlBack.at, 3};
// Anchored at its foot and at scale 0, the water is unseen at first and rises from the bottom of
// the bowl when it is scaled up to kWaterLevel.
constexpr SpriteLayout kWater{"Ph3_p2_Water_Plain-Water.png", {522, 429}, 1, {0.5f, 0}, 0};
constexpr Scale kWaterLevel{0.88f, 1.1f};
constexpr Vec2 kBurst{496, 462};

constexpr Ingredient::Values kJug{
    .onTable = {"NewjugWithSshadow.png", {-500, 503}, 0, {0.3f, 0.6f}},
    .inHand = {"NewJugUse.png", {-500, 503}, 0, {0.19f, 0.32f}},
    .home = {38, 503},
    .arrowAtHome = {{136, 659}},
    .arrowWhileHeld = {{201, 555}},
    .zone = {{100, 290, 200, 300}, {100, 290, 200, 300}},
    .poursFrom = {{176, 615}, {176, 615}},
};
constexpr Vec2 kJugExit{-500, 525};
constexpr std::string_view kFlowFrames = "Ph3_p2_Jug_WaterFlow_Step-{}.png";
constexpr Vec2 kFlow{429, 497};

constexpr Ingredient::Values kSugar{
    .onTable = {"Ph3_p2_Sugar-packet-on-Table.png", {1500, 493}},
    .inHand = {"Ph3_p2_Sugar-packet-on-Hand.png", {1500, 493}, 10},
    .home = {885, 493},
    .arrowAtHome = {{886, 677}},
    .arrowWhileHeld = {{691, 690}},
    .zone = {{502, 420, 300, 300}, {452, 300, 400, 300}},
    .poursFrom = {{642, 607}, {652, 607}},
};
constexpr Vec2 kSugarExit{1500, 607};
constexpr Vec2 kSugarGrains[] = {{517, 620}, {508, 612}, {499, 597}, {497, 580}, {489, 571},
                                 {483, 550}, {476, 537}, {476, 515}, {472, 496}, {468, 477}};

constexpr std::string_view kBottles = "Ph3_p2_Flaver_On-panel_{}.png";
constexpr std::string_view kDrops = "Ph3_p2_Flaver_Drop_{}.png";
constexpr ToolPage::Layout kFlavours{kBottles, kBottles, {196, 210}, 174};
constexpr float kBottleTilt = 120;
// The zone for a lifted finger is 50 lower and 20 wider than the one for a moving finger.
// kDropEndY is lower for it too, 442 against 482.
constexpr ByFinger<Rect> kFlavourZone{{328, 538, 235, 100}, {328, 488, 255, 100}};
constexpr ByFinger<float> kDropEndY{482, 442};

constexpr Arrow kPressOn{{311, 353}, 314, BobUpLeft};
constexpr Arrow kTakeFlavour{{197, 359}};
constexpr Arrow kPourFlavourHere{{523, 570}};
constexpr Arrow kPressOff{{457, 358}, 35, BobUpRight};

}  // namespace

SyrupCooking::SyrupCooking(LevelSceneFrame& scene, Sprite& toolPanel, Choices& choices,
                           Callback cooked)
    : KitchenStep(scene),
      toolPanel(own(toolPanel)),
      choices(choices),
      cooked(std::move(cooked)),
      stove(scene, kStove),
      stoveWater(addBowl()),
      jug(scene, kJug),
      waterFlow(addSprite({numbered(kFlowFrames, 1), kParked, 1})),
      sugar(scene, kSugar),
      flavourItems(scene, kFlavours),
      flavourDrop(addSprite({.picture = numbered(kDrops, 1), .visible = false})) {
  // Ingredient and the flavour page add their sprites to the scene and not through this step, so
  // each is handed to own() here.
  for (Sprite* sprite : {&jug.onTable, &jug.inHand, &sugar.onTable, &sugar.inHand}) own(*sprite);
  for (int flavour = 1; flavour <= kChoices; ++flavour) own(flavourItems.item(flavour));
  own(flavourItems.held).setRotation(kBottleTilt);

  // The jug arrives at 2.5 s, just as the voice asks for the water.
  jug.bringIn(2, 2.5f, 4);
  scene.sayAfter(2.5f, "POUR SOME WATER IN IT .mp3", 1.7f);
}

Sprite& SyrupCooking::addBowl() {
  addSprite(kStoveBlackButton);
  addSprite(kStoveBowlBack);
  addSprite(kStoveBowlFront);
  return addSprite(kWater);
}

void SyrupCooking::onTouchesBegan() {
  // pick() refuses an ingredient that is still waiting or already poured, so later touches fall
  // through to the stove and the bottles.
  if (jug.pick() || sugar.pick()) return;
  if (sugar.poured() && stove.pressOn()) {
    answerButton();
    EnterToolPanel(3);
  } else if (choices.flavourColour != 0 && stove.pressOff()) {
    answerButton();
    cooked();
  } else {
    pickFlavour();
  }
}

void SyrupCooking::carry(Finger finger) {
  // Each carry() returns true once, at the moment of the pour, and false when its ingredient is
  // not in the hand, so the calls can simply follow one another.
  if (jug.carry(finger)) return Water_Jug_Animation();
  if (sugar.carry(finger)) return Sugar_Animation();
  if (heldFlavour == 0) return;

  flavourItems.held.setPosition(scene.touchPoint);
  if (kFlavourZone[finger].holds(scene.touchPoint)) return pourFlavour(finger);
  if (finger == Finger::Lifted) sendFlavourBack();
}

void SyrupCooking::Close_Part() {
  KitchenStep::Close_Part();
  stove.clearAway();
  // She may have taken one more bottle after switching off.
  scene.stopActions();
  scene.hideAllHints();
}

void SyrupCooking::Water_Jug_Animation() {
  // The two run() calls on the jug start together. The second waits 1.5 s for the pouring, then
  // turns the jug upright and takes it away by 2.2 s.
  jug.inHand.run(together(animate(numbered("NewJugUseAni{}.png", 1, 6), 0.25f),
                          FxSoundAction::create("ph1_p1_water pour in bowl.mp3", 1.25f)));
  jug.inHand.run(sequence(delay(1.5f), rotateTo(0.2f, 291), moveTo(0.5f, kJugExit)));

  waterFlow.setZ(jug.inHand.z() + 1);
  waterFlow.run(animate(numbered(kFlowFrames, 1, 4), 0.25f));
  // The stream is in place from 0.25 s to 1.5 s, and the water below starts to rise with it and is
  // up at 1.25 s.
  waterFlow.run(sequence(delay(0.25f), place(kFlow), delay(1.25f), parkSelf()));
  stoveWater.run(sequence(delay(0.25f), scaleTo(1, kWaterLevel)));
  sparkleAfter(scene, 1.5f, kBurst);

  // Until this call the sugar is in its Waiting state and can't be picked up. It arrives at 1.8 s,
  // along with the voice, but touch stays locked for 3 s from the pour.
  sugar.bringIn(1.3f, 2, 2);
  scene.sayAfter(1.8f, "ADD SOME SUGAR .mp3", 1.3f);
}

void SyrupCooking::Sugar_Animation() {
  pourSugarGrains(scene, "Ph3_p2_Sugar-particle.png", sugar.inHand.z() + 1, kSugarGrains);
  scene.sayAfter(0.2f, "ph1_new_Sugar falling.mp3", 1.8f);
  sparkleAfter(scene, 1.5f, kBurst);

  // The packet leaves at 2.7 s and is gone at 3.2 s, the voice comes at 3.7 s and the arrow to the
  // button at 4 s.
  sugar.inHand.run(sequence(delay(2.7f), moveTo(0.5f, kSugarExit), delay(0.5f),
                            FxSoundAction::create("SWITCH IN THE GAS STOVE .mp3", 2)));
  scene.pointAt(kPressOn, 4);
}

void SyrupCooking::answerButton() {
  scene.tapSound();
  // Cancels arrows and voices still waiting for the step just done, so this must come before new
  // ones are scheduled.
  scene.stopActions();
}

void SyrupCooking::EnterToolPanel(float wait) {
  // The panel was parked at the end of the first part, so it is put below the screen for its rise
  // to start from there.
  toolPanel.setPosition(kPanelDown);
  toolPanel.run(sequence(panelRises(wait), FxZorderLocal::create(3),
                         FxSoundAction::create("ADD YOUR FAVORITE SYRUPS.mp3", 2.4f)));
  flavourItems.growIn(wait);
  scene.pointAt(kTakeFlavour, wait + 0.7f);
}

void SyrupCooking::pickFlavour() {
  const int flavour = flavourItems.itemAt(scene.touchPoint);
  // itemAt() gives 0 where there is no bottle. A busy bottle, for instance one still growing back,
  // can't be taken.
  if (flavour == 0 || flavourItems.item(flavour).busy()) return;
  heldFlavour = flavour;
  scene.arrowHint().HideHint();
  scene.stopActions();
  scene.pointAt(kPourFlavourHere);
  scene.tapSound();
  flavourItems.take(flavour, scene.touchPoint);
}

void SyrupCooking::pourFlavour(Finger finger) {
  // Sets the colour for ChangeWater() and for the dipping, and from now on lets the stove be
  // switched off. A later bottle simply replaces it.
  const int flavour = choices.flavourColour = std::exchange(heldFlavour, 0);
  Sprite& flavourInHand = flavourItems.held;
  Sprite& item = flavourItems.item(flavour);
  scene.hideAllHints();
  scene.lockTouch(2.2f);

  // Where the drop leaves the tilted bottle: a bottle 100 wide gives a point 80 to the right of
  // its position and 50 below. It is worked out now, before the bottle starts back to the panel.
  const Vec2 tip = flavourInHand.position() + Vec2{flavourInHand.width() / 2 + 30, -50};
  flavourDrop.setPicture(numbered(kDrops, flavour));
  flavourDrop.run(sequence(delay(0.3f), showSelf(), FxZorderLocal::create(3), place(tip),
                           moveTo(0.5f, {tip.x, kDropEndY[finger]}), hideSelf(),
                           FxSoundAction::create("ph3_color Drop.mp3", 2)));
  // The drop waits 0.3 s and falls for 0.5 s, so it lands at 0.8 s, when the water changes colour
  // and sparkles. Touch is locked for 2.2 s, so no other flavour can be chosen in between.
  scene.timers().once("ChangeWater", 0.8f, [this] { ChangeWater(); });
  sparkleAfter(scene, 0.8f, kBurst);

  flavourInHand.stopActions();
  // The bounce just stopped may have left the bottle at another size.
  flavourInHand.setScale(1);
  flavourInHand.run(sequence(delay(1), moveTo(0.2f, item.position()), parkSelf()));
  // The bottle on the panel grows back at 1.2 s, when the one from the hand has arrived and is
  // parked.
  item.run(sequence(delay(1.2f), scaleTo(0.2f, 1)));
  // With the stove already off, another flavour calls for no hint.
  if (stove.state() == GasStove::State::Burning) pointAtOffButton(finger);
}

void SyrupCooking::ChangeWater() {
  stoveWater.setPicture(numbered("Ph3_p2_Water_Color-{}.png", choices.flavourColour));
}

void SyrupCooking::pointAtOffButton(Finger finger) {
  if (finger == Finger::Moving) {
    scene.sayAfter(1.5f, "Ph7_p6_SWITCH IT OFF.mp3", 3);
    scene.pointAt(kPressOff, 2);
  } else {
    // Uses the second hint layer, so that the blink and the ring can show at the same time.
    scene.hint(1).BlinkHint(stove.offButton.position() + Vec2{35, -35}, 2);
    scene.arrowHint().RoundHint(stove.offButton.position(), 2);
  }
}

void SyrupCooking::sendFlavourBack() {
  // Empties the hand and finds the bottle in one step, as the number is lost once heldFlavour is
  // 0.
  Sprite& item = flavourItems.item(std::exchange(heldFlavour, 0));
  scene.hideAllHints();
  scene.pointAt(kTakeFlavour);
  scene.releaseTool(item, flavourItems.held, item.position(), 0.2f);
}

}  // namespace tortelane::fruit_candy
