/*
 * Adds movable fruits to the shared syrup and sprinkle step. Touches go to the base class first,
 * then to the physics world, which takes hold of a fruit only when no tool is in hand. `physicsOn`
 * decides whether the world advances: picking a tool halts it, and the next move or release sets
 * it going again.
 */
#include "levels/fruit_candy/decoration.h"

#include <utility>

namespace tortelane::fruit_candy {
namespace {

constexpr Arrow kTakeSyrup{{173, 339}};
constexpr Arrow kTakeTool{{167, 365}};

constexpr SyrupAndSprinkles::Values kGarnish{
    .buttonGap = 900 + kI5_Width,
    .syrupItems = ToolPage::syrups({196, 210}, 174),
    .decorationItems = ToolPage::shakers({166, 100}, 174),
    .pour = {.pourZone = {125, 385, 682, 102}, .dropEndY = 280, .dropsFadeIn = true},
    .enoughSprinkles = 5,
    .sprinkleMargin = {20, 25},
    .takeSyrup = kTakeTool,
    .takeShaker = kTakeTool,
};

constexpr float kCounterTop = 300;
constexpr Vec2 kDropsFrom[kCandies] = {{654, 496}, {390, 496}};

}  // namespace

Decoration::Decoration(LevelSceneFrame& scene, Sprite& toolPanel, const Candies& candyFruits,
                       Callback decorated)
    : SyrupAndSprinkles(scene, kGarnish, std::move(decorated)),
      candyFruits(candyFruits),
      physics(scene, kCounterTop, PhysicsScaffold::kFinishedDishes) {
  for (int i = 0; i < kCandies; ++i) {
    const CandyFruit& candy = candyFruits[i];
    addFood(candy.fruit, candy.creamCoat, candy.creamPictures());
    // The hint hangs on the fruit, so it follows wherever the fruit tumbles.
    fruitHints.push_back(&candy.fruit.add<HintAnimation>(50));
    fruitHints.back()->hintRing.setTint(kRed);
    // The shape is looked up by the fruit's number: fruit 3 uses "fruits_big_3".
    physics.AddBox(candy.fruit, kDropsFrom[i], numbered("fruits_big_{}", candy.number));
  }
  raiseBoard(toolPanel, kPanelUp);
  panel.buttons.growIn(0.2f);
  panel.EnterToolPanel(kSyrupPage, 0.1f);
  audio().play("YOU CAN ADD YOUR FAVORITE FRUIT FLAVORE .mp3");
  scene.pointAt(kTakeSyrup, 2);
}

void Decoration::NavCall(MenuItem& button) {
  // Any press takes the arrow away, even one that does nothing.
  scene.arrowHint().HideHint();
  if (!panel.accepts(button)) return;
  panel.turnPage(button, "Other button.mp3");
  if (panel.currentPage() == kSyrupPage) return scene.pointAt(kTakeSyrup, 2);
  // `exchange` sets the flag and returns its old value, so turning back to this page later doesn't
  // repeat the voice.
  if (!std::exchange(page5VoicePlayed, true)) audio().play("TIME TO GARNISH THEM .mp3");
  scene.pointAt(kTakeTool, 1);
}

void Decoration::onTouchesBegan() {
  SyrupAndSprinkles::onTouchesBegan();
  // Has to follow the base call, which decides whether this touch picked up a tool.
  if (panel.heldIndex() == 0) physics.grab();
}

void Decoration::onTouchesMoved() {
  physicsOn = true;
  SyrupAndSprinkles::onTouchesMoved();
  physics.follow();
}

void Decoration::onTouchesEnded() {
  physicsOn = true;
  SyrupAndSprinkles::onTouchesEnded();
  physics.release();
}

void Decoration::update(float seconds) {
  SyrupAndSprinkles::update(seconds);
  // Once the step is finished the world runs on, even if a tool has just been picked.
  if (physicsOn || finished()) physics.update(seconds);
}

void Decoration::toolPicked() {
  physicsOn = false;
  scene.stopActions();
}

void Decoration::showTargets() {
  for (HintAnimation* hint : fruitHints) {
    const Node& fruit = *hint->parent();
    // The ring's place is in the fruit's own coordinates: the middle of its top edge.
    hint->RoundHint({fruit.width() / 2, fruit.height()}, 0);
  }
}

void Decoration::hideHints() {
  scene.hideAllHints();
  for (HintAnimation* hint : fruitHints) hint->HideHint();
}

}  // namespace tortelane::fruit_candy
