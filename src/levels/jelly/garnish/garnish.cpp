#include "levels/jelly/garnish/garnish.h"

namespace tortelane::jelly {
namespace {

constexpr Vec2 kPanelUp{513, 117};
constexpr float kButtonGap = 850 + kI5_Width;
constexpr float kBetweenPresses = 2;
constexpr float kShakersRevisitedScale = 0.9f;

}  // namespace

Garnish::Garnish(LevelSceneFrame& scene, ServingTable& table, Callback garnished)
    : KitchenStep(scene),
      table(table),
      garnished(std::move(garnished)),
      buttons(scene, kButtonGap, 0, [this](MenuItem& button) { NavCall(button); }),
      syrupItems(scene, table, buttons.nextButton),
      sprinkleItems(scene, table, buttons.nextButton),
      fruitItems(scene, table) {
  table.toolPanel.run(sequence(delay(0.5f), moveTo(0.9f, kPanelUp)));
  table.toolPanel.after(1.4f, [this] { syrupItems.scaleTools(Syrups::kScale); });
  scene.sayAfter(0.9f, "Ph7_p6_TIME TO GARNISH THE JELLY .mp3", 1.93f);
  buttons.growIn(2);
  syrupItems.invite();
}

void Garnish::onTouchesBegan() {
  table.wobblePropAt(scene.touchPoint);
  panelPage->onTouchesBegan();
}

void Garnish::update(float) {
  if (scene.finale.started()) return;
  if (table.either(&Jelly::hasSyrup) && table.either(&Jelly::hasPills) &&
      table.both(&Jelly::hasFruit)) {
    // The finale takes no more touches, so a tool in her hand would be left in mid-air.
    panelPage->onTouchesEnded();
    scene.stopActions();
    garnished();
  }
}

void Garnish::NavCall(MenuItem& button) {
  // Once the jellies are ready a press changes nothing: the panel stays as it is under the wheel.
  if (scene.finale.started()) return;
  scene.arrowHint().HideHint();
  scene.stopActions();
  if (buttons.tooSoon(kBetweenPresses)) return;
  audio().play(kTap);
  buttons.isNext(button) ? turnForwards() : turnBack();
}

void Garnish::turnForwards() {
  if (panelPage == &fruitItems) return;
  buttons.nextButton.stopActions();
  // Pressed while it was still growing, it would stay too small to hit.
  buttons.nextButton.setScale(1);
  panelPage == &syrupItems ? turnTo(sprinkleItems, Shakers::kScale)
                           : turnTo(fruitItems, Toppers::kScale);
  if (panelPage == &sprinkleItems || !table.either(&Jelly::hasFruit)) panelPage->invite();
}

void Garnish::turnBack() {
  wobble(buttons.prevButton);
  if (panelPage == &syrupItems) return;
  wobble(buttons.nextButton);
  panelPage == &fruitItems ? turnTo(sprinkleItems, kShakersRevisitedScale)
                           : turnTo(syrupItems, Syrups::kScale);
}

void Garnish::turnTo(GarnishPage& next, float toolScale) {
  panelPage->scaleTools(0);
  panelPage = &next;
  panelPage->scaleTools(toolScale);
  buttons.setBright(panelPage != &syrupItems, panelPage != &fruitItems);
}

}  // namespace tortelane::jelly
