/*
 * Runs the garnishing as three pages that take turns on one panel. The constructor brings in the
 * shakers, the buttons change the page through turnTo(), and each page notes its success in the
 * shared work record, which update() polls to learn that a sprinkle, a straw and a fruit are all
 * on the glass.
 */
#include "levels/smoothie/decoration/garnish.h"

#include <utility>

namespace tortelane::smoothie {
namespace {

constexpr float kButtonGap = 900 + kI5_Width;
constexpr float kBetweenPresses = 2;

}  // namespace

Garnish::Garnish(LevelSceneFrame& scene, const Counter& counter, Glass& glass, Callback garnished)
    : KitchenStep(scene),
      garnished(std::move(garnished)),
      buttons(scene, kButtonGap, 0, [this](MenuItem& button) { NavCall(button); }),
      work{counter, glass, buttons.nextButton},
      shakers(scene, work),
      straws(scene, work),
      fruits(scene, work) {
  buttons.growIn(2);
  shakers.items.sendAllHome(2.8f);
  scene.sayAfter(2.9f, "Ph2_TIME TO GARNISH THE SMOOTHIE .mp3", 1.88f);
  scene.pointAt(shakers.takeOne, 3);
}

void Garnish::update(float) {
  if (!work.allDone()) return;
  // If the sprinkles came last, their shaker is still in her hand.
  currentPage->onTouchesEnded();
  garnished();
}

void Garnish::NavCall(MenuItem& button) {
  // Any press takes the arrow away, also one that comes too soon or on a dimmed button.
  scene.arrowHint().HideHint();
  if (buttons.tooSoon(kBetweenPresses) || !PageButtons::isBright(button)) return;
  TapSound();
  buttons.isNext(button) ? turnForwards() : turnBack();
  // The wobble comes after the turn, because turnForwards() stops the next button's actions.
  wobble(button);
}

void Garnish::turnForwards() {
  buttons.nextButton.stopActions();
  if (currentPage == &shakers) {
    turnTo(straws);
    straws.items.sendAllHome();
  } else {
    // This must be the straw page: on the fruit page the next button is dimmed, and NavCall()
    // ignores it.
    turnTo(fruits);
    fruits.items.sendAllHome(0.2f);
    scene.sayAfter(1, "Ph2_GARNISH IT WITH FRESH FRUITS .mp3", 2.01f);
  }
  scene.pointAt(currentPage->takeOne, 2);
}

void Garnish::turnBack() {
  if (currentPage == &fruits) {
    turnTo(straws);
    if (!work.strawDone) scene.pointAt(straws.takeOne, 2);
  } else {
    turnTo(shakers);
    scene.pointAt(shakers.takeOne, 0.2f);
  }
  // This sets places only, so a straw that is hidden because it is in the glass stays hidden.
  currentPage->items.sendAllHome();
}

void Garnish::turnTo(GarnishPage& page) {
  std::exchange(currentPage, &page)->items.park();
  buttons.setBright(&page != &shakers, &page != &fruits);
}

}  // namespace tortelane::smoothie
