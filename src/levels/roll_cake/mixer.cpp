/*
 * Takes milk and then sugar through one drag path, and then lets the juicer's switch blend and
 * pour. pick, onTouchesMoved and onTouchesEnded share heldTool, which is null while nothing is
 * carried; reaching the jar clears it and starts pourMilk or pourSugar. No variable records which
 * ingredient is due. The order holds because pourMilk brings in the sugar, and pourSugar arms the
 * switch.
 */
#include "levels/roll_cake/mixer.h"

#include <utility>

namespace tortelane::roll_cake {
namespace {

constexpr Vec2 kFruitInJar[] = {{560, 540}, {400, 545}, {509, 535}, {460, 531}};

constexpr SpriteLayout onTable(std::string_view picture, Vec2 at) {
  return {picture, at, 10, {0.5f, 0}};
}
constexpr SpriteLayout inHand(std::string_view picture, Vec2 at) {
  return {picture, at, 10, {0.2f, 0}, 0, -40};
}

constexpr SpriteLayout kMilk = onTable("ph5_p2_paneltool1.png", {-563, 197});
constexpr SpriteLayout kSugar = onTable("ph5_p2_paneltool2.png", {-375, 197});
constexpr SpriteLayout kMilkInHand = inHand("Ph6_p2_Items_OnUse_1.png", {137, 10});
constexpr SpriteLayout kSugarInHand = inHand(kSugar.picture, {325, 10});
constexpr SpriteLayout kMilkPour{
    .picture = "Ph6_2_Milk_Ani_1.png", .at = {389, 613}, .z = 3, .visible = false};
constexpr Vec2 kBesideJuicer{155, 187};
constexpr Vec2 kMilkPours{186, 521};
constexpr Vec2 kSugarPours{115, 555};

constexpr Vec2 kSugarGrains[] = {{382, 718}, {391, 710}, {400, 695}, {409, 678}, {418, 669},
                                 {427, 648}, {436, 635}, {436, 613}, {440, 594}, {444, 575}};

constexpr Arrow kTakeIngredient{{117, 483}};
constexpr Arrow kTakeSugar{{148, 517}};
constexpr Arrow kPressSwitch{{550, 280}, 90, BobRight};

}  // namespace

Mixer::Mixer(LevelSceneFrame& scene, int fruit, Callback poured)
    : KitchenStep(scene),
      fruit(fruit),
      poured(std::move(poured)),
      juicer(scene),
      milk{addSprite(kMilk), addSprite(kMilkInHand), "ph5_ADD SOME MILK TO IT .mp3"},
      sugar{addSprite(kSugar), addSprite(kSugarInHand), "ph5_ADD SOME SUGAR TO IT .mp3"},
      milkPour(addSprite(kMilkPour)) {
  Create_Tool_Panel();
  scene.pointAt(kTakeIngredient, 2);
}

void Mixer::Create_Tool_Panel() {
  for (int i = 0; i < std::ssize(fruitPieces); ++i) {
    // Pictures count from 1 and the array from 0. The fruit lies three layers below the jar's
    // front, so the glass is drawn over it, and the pointers are kept for blend to shrink.
    fruitPieces[i] = &addSprite({.picture = JamJuicer::piecePicture(fruit, i + 1),
                                 .at = kFruitInJar[i],
                                 .z = juicer.jarFront.z() - 3,
                                 .scale = JamJuicer::pieceScale(fruit)});
  }
  // Of equal z, so it must come again for the milk to run in front of the fruit.
  milkPour.reparent(scene, milkPour.z());
  slideIn(milk, 0.3f);
}

void Mixer::slideIn(Ingredient& ingredient, float wait) {
  ingredient.panelTool.run(sequence(delay(wait), moveTo(0.5f, kBesideJuicer)));
}

void Mixer::onTouchesBegan() {
  // The switch is tried before the ingredients. A press while the mixer runs means pour, and
  // otherwise blend.
  if (juicer.switchPressed()) return juicer.mixerRunning() ? pour() : blend();
  for (Ingredient* ingredient : {&milk, &sugar}) {
    if (ingredient->panelTool.holds(scene.touchPoint)) return pick(*ingredient);
  }
}

void Mixer::pick(Ingredient& ingredient) {
  heldTool = &ingredient;
  if (!std::exchange(ingredient.promptSaid, true)) scene.instruct(ingredient.prompt);
  audio().play("tap button.mp3");
  scene.tapSound();
  scene.stopActions();
  scene.arrowHint().HideHint();
  scene.arrowHint().RoundHint(juicer.capClosed.position() + Vec2{0, 20}, 0.1f);
  juicer.openLid();

  // The slide-in may still be running, and would go on moving the picture after it is put in place
  // below.
  ingredient.panelTool.stopActions();
  ingredient.panelTool.setScale(0);
  // Caught on its way in and then let go, it would come back all but off the screen.
  ingredient.panelTool.setPosition(kBesideJuicer);
  ingredient.handTool.stopActions();
  ingredient.handTool.setScale(1);
  ingredient.handTool.setPosition(scene.touchPoint);
  // Above the 10 at which both ingredients are laid out.
  ingredient.handTool.setZ(12);
}

void Mixer::onTouchesMoved() {
  if (!heldTool) return;
  heldTool->handTool.setPosition(scene.touchPoint);
  if (!heldTool->handTool.holds(JamJuicer::kPourPoint)) return;
  scene.arrowHint().HideHint();
  scene.settingPanel.ShowSettingPanel();
  // heldTool is cleared before the pour begins. The finger is still down, and without this its
  // next move would drag the pouring tool, and lifting it would send the tool back to the table.
  ActionOnOtherPanel(*std::exchange(heldTool, nullptr));
}

void Mixer::onTouchesEnded() {
  if (!heldTool) return;
  const Ingredient& missed = *std::exchange(heldTool, nullptr);
  scene.arrowHint().HideHint();
  scene.pointAt(kTakeIngredient);
  scene.settingPanel.ShowSettingPanel();
  scene.releaseTool(missed.panelTool, missed.handTool, kBesideJuicer, 0.2f);
  juicer.closeLid();
}

// The ingredient is told apart by its address, so this needs the member itself; a copy of the milk
// would pour as sugar.
void Mixer::ActionOnOtherPanel(const Ingredient& ingredient) {
  &ingredient == &milk ? pourMilk() : pourSugar();
  scene.toolBurst(JamJuicer::kJarMouth, 1);
}

void Mixer::pourMilk() {
  milk.handTool.setPosition(kMilkPours);
  milk.handTool.run(sequence(JamJuicer::tipMilk(), moveTo(0.2f, {-586, kMilkPours.y})));
  JamJuicer::streamMilk(milkPour, 3);
  juicer.fillWithMilk();
  closeJarAfter(3);
  // The same three seconds time the stream, the touch lock and this wait, so the sugar sets out as
  // the jar closes. Its arrow follows at five.
  slideIn(sugar, 3);
  scene.pointAt(kTakeSugar, 5);
}

void Mixer::pourSugar() {
  sugar.handTool.setPosition(kSugarPours);
  sugar.handTool.run(sequence(JamJuicer::tipSugar(), moveTo(0.2f, {-595, kSugarPours.y})));
  juicer.trickle("Ph3_p2_Sugar-particle.png", 1, kSugarGrains);
  scene.sayAfter(0.2f, "ph1_new_Sugar falling.mp3", 1.8f);
  scene.sayAfter(1.6f, "ph5_SWITCH IN THE MIXER .mp3", 1.67f);
  closeJarAfter(3.5f);
  // Armed one second before the touch lock of 3.5 seconds ends, so the switch is ready by the time
  // it can be pressed.
  scene.timers().once("checkLevelComplete", 2.5f, [this] {
    juicer.arm();
    scene.pointAt(kPressSwitch);
  });
}

// One wait serves both the lid and the lock, so touch stays off for as long as the jar is left
// open after a pour.
void Mixer::closeJarAfter(float wait) {
  juicer.closeLidAfter(wait);
  scene.lockTouch(wait);
}

void Mixer::blend() {
  juicer.switchOn(fruit, [this] { scene.pointAt(kPressSwitch); });
  for (Sprite* piece : fruitPieces) piece->run(scaleTo(0.3f, 0));
  // Counting the 1.67 seconds given to the first line, the second begins about 5.5 seconds after
  // the press: 2.8 + 1.67 + 1.
  scene.run(sequence(delay(2.8f), FxSoundAction::create("ph5_SWITCH OFF THE MIXER .mp3", 1.67f),
                     delay(1),
                     FxSoundAction::create("ph5_POUR THE JUICE IN THE GLASS.mp3", 1.82f)));
}

void Mixer::pour() {
  juicer.switchOff(poured);
  juicer.jarTop2.run(sequence(delay(2.2f), scaleTo(3, 0), hideSelf()));
}

void Mixer::Close_Part() {
  juicer.clearAway();
  KitchenStep::Close_Part();
}

}  // namespace tortelane::roll_cake
