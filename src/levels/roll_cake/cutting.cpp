/*
 * Lets her drag the knife from the table to either end of the roll, and turns each hit into a
 * timed stroke. A touch on the knife starts the hold, moves look for a mark, and a hit takes that
 * end out of `uncut` and ends the hold at once. The pictures change only when the stroke is over,
 * so each swap is a delayed action on its own sprite. The first cut leaves a shortened roll, and
 * the second leaves three pieces, which go to `served`.
 */
#include "levels/roll_cake/cutting.h"

#include <algorithm>
#include <utility>

#include "levels/roll_cake/praise.h"

namespace tortelane::roll_cake {

struct Cutting::Mark {
  /// The knife cuts as soon as it meets this.
  Rect spot;
  // The marks need separate layers because both rings can show at once.
  int ringLayer;
  Vec2 ring;
  Vec2 strokeFrom;
  Vec2 strokeTo;
  Vec2 line;
};

namespace {

constexpr Cutting::Mark kLeftMark{.spot = {384, 395, 30, 30},
                                  .ringLayer = 2,
                                  .ring = {408, 424},
                                  .strokeFrom = {499, 393},
                                  .strokeTo = {499, 235},
                                  .line = {428, 415}};
constexpr Cutting::Mark kRightMark{.spot = {606, 395, 30, 30},
                                   .ringLayer = 3,
                                   .ring = {613, 424},
                                   .strokeFrom = {658, 412},
                                   .strokeTo = {658, 270},
                                   .line = {587, 415}};

constexpr SpriteLayout kTray{.picture = "FCTray.png", .at = {512, 389}, .scale = {1.1f, 1}};
constexpr SpriteLayout kFullRoll{.picture = "ph5_p5_Full-Roll.png", .at = {512, 415}, .scale = 0};
// Named for the end that was cut off: with the left end gone, the rest lies to the right, at 617
// against the full roll's 512.
constexpr SpriteLayout kRollCutLeft{
    .picture = "ph5_p5_After-Cutting-Left-Side-Cut.png", .at = {617, 415}, .visible = false};
constexpr SpriteLayout kRollCutRight{
    .picture = "ph5_p5_After-Cutting-Right-Side-Cut.png", .at = {372, 415}, .visible = false};

constexpr SpriteLayout kKnifeOnTable{"ph5_p5_knife-on-Table.png", {117, 383}};
constexpr Vec2 kKnifeOffset{-38, 50};
constexpr Arrow kTakeKnife{{114, 323}, 180};
// Must equal the knife's two moves in stroke(), 0.3 s and 0.5 s, or the pictures change before or
// after the blade is through.
constexpr float kStrokeSeconds = 0.8f;

void afterStroke(Sprite& sprite, Action change) {
  sprite.run(sequence(delay(kStrokeSeconds), std::move(change)));
}

}  // namespace

// `uncut` stores the addresses of sprites reached through the reference members, so it has to stay
// declared after them.
Cutting::Cutting(LevelSceneFrame& scene, int fruit, Served served)
    : KitchenStep(scene),
      served(std::move(served)),
      cakeTray(addSprite(kTray)),
      fullRoll(addSprite(kFullRoll)),
      knifeOnTable(addSprite(kKnifeOnTable)),
      knifeInHand(addSprite({"ph5_p5_knife-on-Hand.png"})),
      rollCutLeft(addSprite(kRollCutLeft)),
      rollCutRight(addSprite(kRollCutRight)),
      pieceLeft(addPiece(numbered("ph5_p5_LeftSide_Cut_Part_{}.png", fruit), {323, 415}, 2,
                         "ph5_p5_Left-side-cut-Shadow.png")),
      pieceCentre(
          addPiece("ph5_p5_Center-Cut.png", {512, 415}, 1, "ph5_p5_center_Side-Cut-Shadow.png")),
      pieceRight(addPiece(numbered("ph5_p5_RightSide_Cut_Part_{}.png", fruit), {706, 415}, 0,
                          "ph5_p5_Right-side-Cut-Shadow.png")),
      cutLine(addSprite({.picture = numbered("ph5_p5_Knife-Cut-Line{}.png", fruit),
                         .at = {577, 415},
                         .visible = false})),
      uncut{{&kLeftMark, &pieceLeft, &rollCutLeft}, {&kRightMark, &pieceRight, &rollCutRight}} {
  fullRoll.run(sequence(delay(1), scaleTo(0.4f, 1)));
  scene.pointAt(kTakeKnife, 1);
}

Sprite& Cutting::addPiece(std::string_view picture, Vec2 at, int z, std::string_view shadow) {
  Sprite& piece = addSprite({.picture = picture, .at = at, .z = z, .visible = false});
  // As a child at z -1 the shadow lies behind its piece, and is shown and moved along with it.
  piece.addSprite({shadow, piece.size().centre(), -1});
  return piece;
}

void Cutting::onTouchesBegan() {
  if (!knifeOnTable.holds(scene.touchPoint)) return;
  knifeHeld = true;
  scene.arrowHint().HideHint();
  scene.tapSound();
  knifeOnTable.hide();
  knifeInHand.setZ(3);
  knifeInHand.setPosition(scene.touchPoint);
  // After the first cut only the remaining mark gets a ring.
  for (const End& end : uncut) scene.hint(end.mark->ringLayer).RoundHint(end.mark->ring, 0);
}

void Cutting::onTouchesMoved() {
  if (!knifeHeld) return;
  knifeInHand.setPosition(scene.touchPoint + kKnifeOffset);
  const auto met = std::ranges::find_if(
      uncut, [this](const End& end) { return knifeInHand.box().meets(end.mark->spot); });
  if (met == uncut.end()) return;
  // Copied before the erase, which invalidates `met`; erased before the cut, because cut() tells
  // the second cut from the first by `uncut` being empty.
  const End end = *met;
  uncut.erase(met);
  cut(end);
}

void Cutting::onTouchesEnded() {
  // After a cut the hold is already over, so lifting the finger doesn't park the knife in the
  // middle of its stroke.
  if (!knifeHeld) return;
  letGoOfKnife();
  knifeOnTable.show();
  knifeInHand.park();
  scene.pointAt(kTakeKnife);
}

void Cutting::letGoOfKnife() {
  knifeHeld = false;
  scene.hideAllHints();
  scene.settingPanel.ShowSettingPanel();
}

void Cutting::cut(const End& end) {
  stroke(*end.mark);
  afterStroke(*end.piece, showSelf());
  if (uncut.empty()) {
    // Which of the two is showing depends on the end that went first, so both are hidden.
    afterStroke(rollCutLeft, hideSelf());
    afterStroke(rollCutRight, hideSelf());
    afterStroke(pieceCentre, showSelf());
    return served({&pieceLeft, &pieceCentre, &pieceRight});
  }
  afterStroke(fullRoll, hideSelf());
  afterStroke(*end.restOfRoll, showSelf());
  scene.timers().once("Appreciation_Sound_l5", 0.7f, Appreciation_Sound_l5);
}

void Cutting::stroke(const Mark& mark) {
  // Ends the hold first, so that further moves of the same drag can't cut the other end.
  letGoOfKnife();
  scene.lockTouch(2);
  scene.sayAfter(0.4f, "ph5_cutting.mp3", 0.55f);
  knifeInHand.run(sequence(moveTo(0.3f, mark.strokeFrom), moveTo(0.5f, mark.strokeTo), parkSelf()));
  afterStroke(knifeOnTable, showSelf());
  cutLine.setPosition(mark.line);
  // Visible from 0.3 s to 0.8 s, while the knife makes its second move.
  cutLine.run(sequence(delay(0.3f), showSelf(), delay(0.5f), hideSelf()));
}

}  // namespace tortelane::roll_cake
