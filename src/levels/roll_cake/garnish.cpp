/*
 * Prepares the garnish on the cut pieces: an unseen coat on each, a tool panel that grows in, and
 * arrows that point at what to take next. The settings in kGarnish and the final callback go to
 * the SyrupAndSprinkles base. NavCall turns the page before it calls pointAtPageSoon, which reads
 * the page then showing.
 */
#include "levels/roll_cake/garnish.h"

#include <utility>

namespace tortelane::roll_cake {
namespace {

constexpr SpriteLayout kToolPanel{"Panel-Ipad.png", {512, 0}, 3, {0.5f, 0}, 0};
constexpr SyrupAndSprinkles::Values kGarnish{
    .buttonGap = 900 + kI5_Width,
    .syrupItems = ToolPage::syrups({166, 190}, 174),
    .decorationItems = ToolPage::shakers({166, 110}, 174),
    .pour = {.pourZone = {125, 520, 682, 102}, .dropEndY = 440},
    .firstSprinkleCount = 0,
    .enoughSprinkles = 10,
    .sprinkleMargin = {15, 20},
    .takeSyrup = {{144, 318}},
    .takeShaker = {{167, 370}},
};

constexpr float kBetweenPresses = 2;
constexpr Vec2 kDropBurst{518, 412};

}  // namespace

Garnish::Garnish(LevelSceneFrame& scene, const Pieces& slices, Callback garnished)
    : SyrupAndSprinkles(scene, kGarnish, std::move(garnished)), slices(slices) {
  addCoats();
  Panel_Create_part5();
}

void Garnish::addCoats() {
  for (int number = 1; Sprite * slice : slices) {
    // The doubled braces survive the first formatting, so piece 2 gets the pattern
    // Ph5_p5_Fruits_OnPlate_Cream_2_{}.png, with the last number still open.
    const std::string pictures = numbered("Ph5_p5_Fruits_OnPlate_Cream_{}_{{}}.png", number++);
    Sprite& coat = slice->addSprite(
        {.picture = numbered(pictures, 1), .at = slice->size().centre(), .opacity = 0});
    addFood(*slice, coat, pictures);
  }
}

void Garnish::Panel_Create_part5() {
  addSprite(kToolPanel).run(sequence(delay(0.8f), scaleTo(0, 1)));
  panel.buttons.growIn(0.9f);
  panel.buttons.nextButton.run(
      sequence(delay(1.2f), FxSoundAction::create("ph5_ADD THE SYRUP YOU LOVE .mp3", 1.8f)));
  panel.EnterToolPanel(kSyrupPage, 0.9f);
  pointAtPageSoon();
}

void Garnish::pointAtPageSoon() {
  scene.arrowHint().HideHint();
  scene.after(2.5f, [this, page = panel.currentPage()] {
    // By now she may have turned the page again, taken a tool from it, or finished.
    if (panel.currentPage() != page || panel.heldIndex() != 0) return;
    scene.pointAt(page == kSyrupPage ? kGarnish.takeSyrup : kGarnish.takeShaker);
  });
}

void Garnish::NavCall(MenuItem& button) {
  if (panel.buttons.tooSoon(kBetweenPresses) || !panel.accepts(button)) return;
  panel.turnPage(button, "tap button.mp3");
  pointAtPageSoon();
  if (!std::exchange(garnishPromptSaid, true)) {
    scene.sayAfter(0.5f, "ph5_TIME TO GARNISH IT .mp3", 1.59f);
  }
}

void Garnish::showTargets() {
  const float clearance = panel.holding(kSyrupPage) ? 20 : 0;
  for (int layer = 0; const Sprite* slice : slices) {
    // Half a height above the piece's position, and 20 more for a syrup: a piece 100 tall at y 300
    // is marked at 370, or at 350 for a shaker.
    scene.hint(layer++).RoundHint(slice->position() + Vec2{0, slice->height() / 2 + clearance}, 0);
  }
}

void Garnish::toolPicked() {
  // The flag is reached only with a shaker in hand, so picking a syrup first does not use up this
  // one silence.
  if (panel.holding(kShakerPage) && !std::exchange(sprinklePicked, true)) audio().stopAll();
}

void Garnish::dropFell() { scene.toolBurst(kDropBurst, 0.2f); }

}  // namespace tortelane::roll_cake
