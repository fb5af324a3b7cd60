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
      syrups(scene, table, buttons.nextButton),
      shakers(scene, table, buttons.nextButton),
      toppers(scene, table) {
  table.toolPanel.run(sequence(delay(0.5f), moveTo(0.9f, kPanelUp)));
  table.toolPanel.after(1.4f, [this] { syrups.scaleTools(Syrups::kScale); });
  scene.sayAfter(0.9f, "Ph7_p6_TIME TO GARNISH THE JELLY .mp3", 1.93f);
  buttons.growIn(2);
  syrups.invite();
}

void Garnish::onTouchesBegan() {
  table.wobblePropAt(scene.touchPoint);
  page->onTouchesBegan();
}

void Garnish::update(float) {
  if (scene.finale.started()) return;
  if (table.either(&Jelly::hasSyrup) && table.either(&Jelly::hasPills) &&
      table.both(&Jelly::hasFruit)) {
    // The finale takes no more touches, so a tool in her hand would be left in mid-air.
    page->onTouchesEnded();
    scene.stopActions();
    garnished();
  }
}

void Garnish::NavCall(MenuItem& button) {
  scene.arrowHint().HideHint();
  scene.stopActions();
  if (buttons.tooSoon(kBetweenPresses)) return;
  audio().play(kTap);
  buttons.isNext(button) ? turnForwards() : turnBack();
}

void Garnish::turnForwards() {
  if (page == &toppers) return;
  buttons.nextButton.stopActions();
  // Pressed while it was still growing, it would stay too small to hit.
  buttons.nextButton.setScale(1);
  page == &syrups ? turnTo(shakers, Shakers::kScale) : turnTo(toppers, Toppers::kScale);
  if (page == &shakers || !table.either(&Jelly::hasFruit)) page->invite();
}

void Garnish::turnBack() {
  wobble(buttons.prevButton);
  if (page == &syrups) return;
  wobble(buttons.nextButton);
  page == &toppers ? turnTo(shakers, kShakersRevisitedScale) : turnTo(syrups, Syrups::kScale);
}

void Garnish::turnTo(GarnishPage& next, float toolScale) {
  page->scaleTools(0);
  page = &next;
  page->scaleTools(toolScale);
  buttons.setBright(page != &syrups, page != &toppers);
}

}  // namespace tortelane::jelly
