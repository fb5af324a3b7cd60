/*
 * Runs the cutting step as a small state machine fed by touches. Dropping an icon takes the knife
 * from idle to waiting, taking it makes it held, and a strike or a lifted finger makes it wait
 * again. A strike only starts the chop; a timer later swaps the cut piece for its parts and, once
 * there are enough pieces, ends in KnifeDone. The recipe's hooks are called along the way.
 */
#include "levels/common/physics/cutting_board.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace tortelane {
namespace {

constexpr SpriteLayout kSceneArrow{"img_arrow_hint.png", kParked, 100};
constexpr int kPieceZ = 5;
constexpr float kChopSeconds = 0.8f;

}  // namespace

CuttingBoard::CuttingBoard(LevelSceneFrame& scene, const Values& values)
    : KitchenStep(scene),
      sceneArrow(Create_Hint()),
      cuts(values.cuts),
      arrowOverBoard(values.arrowOverBoard),
      backdrop(scene, values.props),
      knife(scene, values.knife),
      panel(scene, values.panel),
      physics(scene, values.floorTop, PhysicsScaffold::kCutPieces) {}

void CuttingBoard::askToChoose(const ChoicePopup::Layout& layout, Callback cue) {
  sign = &ChoicePopup::PopupCreate(scene, layout, std::move(cue));
}

// The order settles who gets the touch: the panel alone while an ingredient may be chosen, then a
// waiting knife under the finger, and last a piece on the board.
void CuttingBoard::onTouchesBegan() {
  backdrop.wobblePropAt(scene.touchPoint);
  if (selectAllowed()) return pickIcon();
  if (knifeState == KnifeWaiting && knife.liesAt(scene.touchPoint)) return takeKnife();
  physics.grab();
}

void CuttingBoard::onTouchesMoved() {
  // True just in the event in which the icon crosses the line, so one drag makes one drop.
  if (panel.follow()) return dropIcon();
  if (knifeState == KnifeHeld) return stroke();
  physics.follow();
}

void CuttingBoard::onTouchesEnded() {
  scene.settingPanel.ShowSettingPanel();
  physics.release();
  // After a strike the state is already KnifeWaiting, so lifting the finger then does not break
  // off the chop.
  if (knifeState == KnifeHeld) return putKnifeBack();
  if (!panel.release()) return;
  scene.arrowHint().HideHint();
  iconLetGo();
}

void CuttingBoard::pickIcon() {
  if (!panel.pick()) return;
  if (sign) sign->choiceMade();
  scene.arrowHint().HideHint();
  scene.tapSound();
  scene.pointAt(arrowOverBoard);
  iconPicked();
}

void CuttingBoard::dropIcon() {
  knifeState = KnifeWaiting;
  scene.settingPanel.ShowSettingPanel();
  scene.arrowHint().HideHint();
  knife.beckon();
  iconDropped();
  audio().play("ph6_put sound.mp3");
}

void CuttingBoard::takeKnife() {
  knifeState = KnifeHeld;
  scene.tapSound();
  scene.arrowHint().HideHint();
  knife.take();
  Show_Hint();
  knifeTaken();
}

void CuttingBoard::stroke() {
  knife.follow(scene.touchPoint);
  bool grazed = false;
  for (const Piece& piece : pieces) {
    if (!knife.meets(*piece.sprite)) continue;
    // The first cuttable piece ends the loop, so a graze is reported only when the knife meets
    // none. The strike also ends KnifeHeld, so the rest of this drag cuts nothing more.
    if (piece.cuttable == Cuttable::Yes) return strike(piece);
    grazed = true;
  }
  if (grazed) knifeGrazed();
}

void CuttingBoard::strike(const Piece& piece) {
  const Sprite& sprite = *piece.sprite;
  // Each cut turns one piece into two, so n cuts leave n + 1 pieces. With cuts at 3, the stroke
  // made while 3 pieces lie on the board is the last.
  const bool lastCut = std::ssize(pieces) == cuts;
  knifeState = KnifeWaiting;
  scene.settingPanel.ShowSettingPanel();
  scene.arrowHint().HideHint();
  Hide_Hint();

  knife.chop(sprite, chopX(sprite));
  if (!lastCut) knife.beckon();
  scene.toolBurst({nearRightEdge(sprite), sprite.y() + sprite.height() / 2}, 1);
  // Both captures are copies: the entry that `piece` refers to is erased when the timer fires, and
  // the parts belong where the piece was struck, even if it has moved since.
  scene.timers().once("Add_Cutting_Part", kChopSeconds,
                      [this, piece, at = sprite.position()] { Add_Cutting_Part(piece, at); });
  knifeStruck(lastCut);
}

void CuttingBoard::putKnifeBack() {
  knifeState = KnifeWaiting;
  scene.arrowHint().HideHint();
  Hide_Hint();
  knife.putBack();
  knife.beckon();
  knifePutBack();
}

void CuttingBoard::Add_Cutting_Part(Piece cut, Vec2 cutPoint) {
  physics.release();
  // The body goes before its sprite, because every physics step writes to the sprite through the
  // body.
  physics.destroyBody(*cut.sprite);
  std::erase_if(pieces, [&](const Piece& piece) { return piece.sprite == cut.sprite; });
  cut.sprite->remove();

  split(cut.kind, cutPoint);
  // With cuts at 3 the board holds 2, 3 and then 4 pieces after the splits, and only 4 gets past
  // this test.
  if (std::ssize(pieces) <= cuts) return;
  knifeState = KnifeDone;
  allCut();
}

Sprite& CuttingBoard::Create_Hint() { return addSprite(kSceneArrow); }

void CuttingBoard::Show_Hint() {
  sceneArrow.stopActions();
  const auto next = std::ranges::find(pieces, Cuttable::Yes, &Piece::cuttable);
  // With nothing left to cut, the arrow pulses wherever it stands.
  if (next != pieces.end()) sceneArrow.setPosition(arrowPoint(*next->sprite));
  ScaleInOutEffect(sceneArrow);
}

float CuttingBoard::nearRightEdge(const Node& piece) const {
  return piece.box().right() - sceneArrow.width() / 2;
}

void CuttingBoard::addPiece(const std::string& name, Vec2 at, int kind, Cuttable cuttable,
                            Vec2 velocity) {
  Sprite& sprite = scene.addSprite({name + ".png", at, kPieceZ});
  // The body may have been pushed out of a wall, so the sprite takes the position returned and not
  // `at`.
  sprite.setPosition(physics.AddBox(sprite, at, name, velocity));
  pieces.push_back({&sprite, kind, cuttable});
}

std::vector<Sprite*> CuttingBoard::liftPieces() {
  std::vector<Sprite*> sprites;
  for (const Piece& piece : pieces | std::views::reverse) {
    physics.destroyBody(*piece.sprite);
    sprites.push_back(piece.sprite);
  }
  // The number of pieces is also the count of cuts, so the next ingredient must start from an
  // empty list. The sprites stay in the scene.
  pieces.clear();
  return sprites;
}

}  // namespace tortelane
