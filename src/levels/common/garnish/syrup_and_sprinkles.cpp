/*
 * Runs the garnishing step from tool pick to finish. A touch picks a tool, moving it pours or
 * shakes according to the page it came from, and lifting the finger sends it back. Falling drops
 * are soaked up in update, which also judges the syrup, while sprinkles are judged as they fall.
 * Each side sets its own flag and calls checkLevelComplete, so whichever finishes last ends the
 * step, in either order.
 */
#include "levels/common/garnish/syrup_and_sprinkles.h"

#include <algorithm>
#include <utility>

namespace tortelane {
namespace {

constexpr Vec2 kBelowScreen{512, -300};
constexpr int kButtonsZ = 10;
constexpr int kSprinkleZ = 10;
constexpr float kFarMargin = 50;

}  // namespace

// The bottle is built around the first page's held sprite, so `panel` must stay declared before
// `heldSyrup`.
SyrupAndSprinkles::SyrupAndSprinkles(LevelSceneFrame& scene, const Values& values,
                                     Callback garnished)
    : KitchenStep(scene),
      panel(scene, {values.buttonGap, kButtonsZ, values.syrupItems, values.decorationItems},
            [this](MenuItem& button) { NavCall(button); }),
      heldSyrup(scene, panel.first.held, values.pour),
      values(values),
      garnished(std::move(garnished)),
      sprinkles(scene, values.firstSprinkleCount) {}

void SyrupAndSprinkles::addFood(const Node& food, Sprite& coat, std::string coatPictures) {
  pieces.push_back({food, SyrupCoat(food, coat, std::move(coatPictures))});
}

void SyrupAndSprinkles::raiseBoard(Node& board, Vec2 to) {
  board.stopActions();
  board.setPosition(kBelowScreen);
  board.run(sequence(delay(0.1f), moveTo(0.3f, to), FxZorderLocal::create(3)));
}

void SyrupAndSprinkles::onTouchesBegan() {
  const int number = panel.touchedTool();
  if (number == 0) return;
  hideHints();
  panel.pick(number);
  toolPicked();
  scene.tapSound();
  if (panel.holding(kSyrupPage)) heldSyrup.fillWith(number);
  if (panel.holding(kSyrupPage) || !sprinkles.spent()) showTargets();
}

void SyrupAndSprinkles::onTouchesMoved() {
  if (panel.holding(kSyrupPage)) pour();
  if (panel.holding(kShakerPage)) shake();
}

void SyrupAndSprinkles::onTouchesEnded() {
  if (panel.heldIndex() == 0) return;
  scene.settingPanel.ShowSettingPanel();
  hideHints();
  panel.putBack();
  // putBack empties the hand but keeps the page, which still tells which kind of tool was let go.
  if (panel.currentPage() == kShakerPage) {
    // With the default first count of 1, this means that no batch has fallen yet.
    if (sprinkles.sprinkleCount() <= 1) scene.pointAt(values.takeShaker);
  } else if (std::ranges::none_of(pieces, &SyrupCoat::begun, &Piece::syrup)) {
    scene.pointAt(values.takeSyrup);
  }
}

void SyrupAndSprinkles::update(float) {
  // The drops still falling when the food is done go on soaking in, or the coat that ends the
  // recipe would stay paler than the rest.
  if (finished()) return soak();
  if (panel.heldIndex() != 0) soak();
  const auto coated = [this](const Piece& piece) {
    return piece.syrup.coat.opacity() >= values.enoughSyrup;
  };
  // all_of is true for an empty list, so without the first test a step with no food yet would
  // count its syrup as done.
  if (pieces.empty() || !std::ranges::all_of(pieces, coated)) return;
  syrupDone = true;
  // Reached every frame while sprinkles are still missing; beckonFrom leaves a busy button alone,
  // so the pulses do not pile up.
  if (!decorationDone) panel.beckonFrom(kSyrupPage, values.beckonPause);
  checkLevelComplete();
}

Vec2 SyrupAndSprinkles::carryShaker(Sprite& shaker) const {
  shaker.setPosition(scene.touchPoint);
  return scene.touchPoint;
}

void SyrupAndSprinkles::pour() {
  heldSyrup.bottle.setPosition(scene.touchPoint);
  if (!heldSyrup.overFood()) return bottleAwayFromFood();
  if (!heldSyrup.pour()) return;
  hideHints();
  dropFell();
}

void SyrupAndSprinkles::soak() {
  for (Piece& piece : pieces) {
    // The first piece that soaks ends the pass, so overlapping pieces are served in the order they
    // were added.
    if (!piece.syrup.soak(heldSyrup)) continue;
    if (piece.syrup.full()) coatFilled(piece.food);
    return;
  }
}

void SyrupAndSprinkles::shake() {
  const Vec2 mouth = carryShaker(panel.second.held);
  const auto below = std::ranges::find_if(pieces, [mouth](const Piece& piece) {
    return PillSprinkle::zoneAbove(piece.food).holds(mouth);
  });
  // The place is tested along with the shake, so a brisk move away from the food uses up no
  // sprinkles.
  if (below == pieces.end() || !sprinkles.due()) return;

  hideHints();
  Sprite& coat = below->syrup.coat;
  const auto [left, bottom] = values.sprinkleMargin;
  // The area is in the coat's own coordinates. A coat 400 wide with a left margin of 60 gets 400 -
  // 60 - 50 = 290, so sprinkles land from x 60 to 350.
  sprinkles.scatter(
      panel.heldIndex(), coat, kSprinkleZ,
      {left, bottom, coat.width() - left - kFarMargin, coat.height() - bottom - kFarMargin});
  sprinklesFell();
  // Later batches may still fall while syrup is missing, but they stop here and cannot complete
  // the sprinkles twice.
  if (decorationDone || sprinkles.sprinkleCount() < values.enoughSprinkles) return;

  decorationDone = true;
  // Once: after she has gone back to the syrups, the button does not call her there again.
  if (!syrupDone) panel.beckonFrom(kShakerPage);
  checkLevelComplete();
  sprinklesFinished();
}

void SyrupAndSprinkles::checkLevelComplete() {
  if (!finished()) return;
  panel.buttons.prevButton.stopActions();
  panel.buttons.nextButton.stopActions();
  // Putting the tool back closes the touch gate, so the lift of the finger may never be heard of.
  panel.putBack();
  // Only after putBack: with no page on show, a held shaker's number would be looked up among the
  // syrups.
  panel.freeze();
  hideHints();
  scene.settingPanel.ShowSettingPanel();
  garnished();
}

}  // namespace tortelane
