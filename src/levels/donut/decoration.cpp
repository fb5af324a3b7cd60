/*
 * Turns touches into syrup or sprinkles on one donut, according to the page that the tool panel
 * shows. A press picks a tool, each move pours or shakes it, and the release puts it back. Two
 * flags record the progress: `shake` sets `decorationDone` at enough sprinkles, and `update` sets
 * `syrupDone` once the coat has begun. They may come in either order, and `update` reports to the
 * scene when both hold.
 */
#include "levels/donut/decoration.h"

#include <utility>

namespace tortelane::donut {
namespace {

constexpr auto kSyrupPage = PagedToolPanel::Page::First;
constexpr auto kShakerPage = PagedToolPanel::Page::Second;

constexpr SpriteLayout kDonutPlate{"DonutPlattingplate.png", {435, 379}};
constexpr Vec2 kDonut{430, 394};
constexpr int kDonutHintZ = 50;
constexpr Vec2 kServedDonut{400, 700};
constexpr SpriteLayout kPanelBoard{"Panel-Ipad.png", {512, -300}, 0, {0.5f, 0}};
constexpr PagedToolPanel::Layout kPanel{
    .buttonGap = 850 + kI5_Width,
    .buttonsZ = 0,
    .first = ToolPage::syrups({166, 170}, 174),
    .second = ToolPage::shakers({166, 100}, 166),
};

constexpr SyrupBottle::Values kPour{
    .pourZone = {267, 419, 200, 200}, .dropEndY = 335, .dropsTakeTurns = true};
constexpr Vec2 kDropBurst{432, 395};

constexpr Vec2 kShakerOffset{50, 100};
constexpr Rect kSprinkleArea{290, 350, 260, 100};
constexpr int kFirstSprinkleCount = 1;
constexpr int kEnoughSprinkles = 10;

constexpr Arrow kTakeSyrup{{142, 302}};
constexpr Arrow kTakeShaker{{171, 377}};
constexpr Arrow kPourHere{{422, 557}};
constexpr Arrow kShakeHere{{443, 528}};

constexpr std::string_view kCoatPictures = "Ph1_p4_Fruits_OnPlate_Cream_1_{}.png";

// The coat is a child of the donut, so it grows and moves with it. It starts fully transparent.
Sprite& addCoat(Sprite& donut) {
  return donut.addSprite({.picture = numbered(kCoatPictures, 1),
                          .at = donut.size().centre() + Vec2{0, 10},
                          .opacity = 0});
}

}  // namespace

Decoration::Decoration(LevelSceneFrame& scene, int fryCount, Callback decorated)
    : KitchenStep(scene),
      decorated(std::move(decorated)),
      donut(addDonut(fryCount)),
      syrupCoat(donut, addCoat(donut), std::string(kCoatPictures)),
      toolPanel(addSprite(kPanelBoard)),
      panel(scene, kPanel, [this](MenuItem& button) { NavCall(button); }),
      heldSyrup(scene, panel.first.held, kPour),
      sprinkles(scene, kFirstSprinkleCount),
      donutHint(&donut.add<HintAnimation>(kDonutHintZ)) {
  donutHint->hintRing.setTint(kRed);
  scene.pointAt(kTakeSyrup, 3);
  donut.run(sequence(delay(1.2f), scaleTo(0.35f, 1)));
  toolPanel.run(sequence(delay(0.1f), moveTo(0.3f, {512, 0})));
  panel.buttons.growIn(0.2f);
  panel.EnterToolPanel(kSyrupPage, 0.1f);
}

// A donut lifted after four frying steps gets the dark picture, since 4 > 2; a count of 2 would
// still give the light one.
Sprite& Decoration::addDonut(int fryCount) {
  scene.addSprite(kDonutPlate);
  return scene.addSprite(
      {.picture = fryCount > 2 ? "Ph1_p4_Dark-Donut.png" : "Ph1_p4_Lght-Donut.png",
       .at = kDonut,
       .scale = 0});
}

// A press that the panel refuses leaves page and arrow as they are. The page is read after the
// turn, so the arrow suits the new page.
void Decoration::NavCall(MenuItem& button) {
  if (!panel.accepts(button)) return;
  scene.arrowHint().HideHint();
  panel.turnPage(button, "tap button.mp3");
  scene.pointAt(panel.currentPage() == kSyrupPage ? kTakeSyrup : kTakeShaker, 0.8f);
}

void Decoration::onTouchesBegan() {
  // Zero stands for no tool: the finger is off the board, or on none of its items.
  const int number = toolPanel.holds(scene.touchPoint) ? panel.touchedTool() : 0;
  if (number == 0) return;
  scene.arrowHint().HideHint();
  scene.tapSound();
  panel.pick(number);

  if (panel.holding(kSyrupPage)) {
    // Comes before `pointAt`, so that nothing started for the new arrow is stopped along with the
    // old actions.
    scene.stopActions();
    scene.pointAt(kPourHere);
    heldSyrup.fillWith(number);
  } else if (!sprinkles.spent()) {
    scene.pointAt(kShakeHere);
  }
}

void Decoration::onTouchesMoved() {
  if (panel.holding(kSyrupPage)) pour();
  if (panel.holding(kShakerPage)) shake();
}

void Decoration::onTouchesEnded() {
  // A touch that picked nothing up must not clear the hints.
  if (panel.heldIndex() == 0) return;
  scene.settingPanel.ShowSettingPanel();
  hideHints();
  panel.putBack();
  // Asks for the page and not for the held tool, which has just been put back. The arrow returns
  // only while this page's tool has had no effect: no coat begun, or a sprinkle count still at its
  // first value.
  if (panel.currentPage() == kSyrupPage) {
    if (!syrupCoat.begun()) scene.pointAt(kTakeSyrup);
  } else if (sprinkles.sprinkleCount() == kFirstSprinkleCount) {
    scene.pointAt(kTakeShaker);
  }
}

// Away from the donut the bottle is only straightened. Hints go and the burst plays only when
// `heldSyrup.pour()` returns true.
void Decoration::pour() {
  heldSyrup.bottle.setPosition(scene.touchPoint);
  if (!heldSyrup.overFood()) return heldSyrup.straighten();
  if (!heldSyrup.pour()) return;
  hideHints();
  scene.toolBurst(kDropBurst, 0.2f);
}

void Decoration::shake() {
  Sprite& heldShaker = panel.second.held;
  heldShaker.setPosition(scene.touchPoint + kShakerOffset);
  // The shaker's own position is tested, not the finger's: a finger at 380, 500 holds the shaker
  // at 430, 600. `due` is asked only when the shaker is inside the zone.
  if (!PillSprinkle::zoneAbove(donut).holds(heldShaker.position()) || !sprinkles.due()) return;

  hideHints();
  sprinkles.scatter(panel.heldIndex(), scene, 1, kSprinkleArea);
  // The count starts at 1, so 10 is reached after nine more. The flag lets the beckoning below
  // happen once, though sprinkles go on falling.
  if (decorationDone || sprinkles.sprinkleCount() < kEnoughSprinkles) return;
  decorationDone = true;
  if (!syrupDone) panel.beckonFrom(kShakerPage);
}

void Decoration::hideHints() const {
  scene.hideAllHints();
  donutHint->HideHint();
}

// With the coat begun, this runs its last line on every update. `decorated` is therefore called
// repeatedly once the sprinkles are done, and the callback must bear that.
void Decoration::update(float) {
  if (panel.heldIndex() != 0) syrupCoat.soak(heldSyrup);
  if (!syrupCoat.begun()) return;
  syrupDone = true;
  decorationDone ? decorated() : panel.beckonFrom(kSyrupPage);
}

void Decoration::Close_Part() {
  KitchenStep::Close_Part();
  panel.clearAway();
  for (Sprite* drop : heldSyrup.syrupDrops) stopAndPark(*drop);
}

// Clears the pointer as the hint is removed. `hideHints` and a second `serve` would both go
// through null, so neither may follow.
void Decoration::serve() {
  std::exchange(donutHint, nullptr)->remove();
  donut.setPosition(kServedDonut);
}

}  // namespace tortelane::donut
