/*
 * Lets one of five cones be dragged to the glass and squeezed over it. The constructor brings in
 * the panel and the cones, a press takes a cone, moves carry it, and once the probe's box covers a
 * point over the glass, squeeze() adds the cream and sends the whole row off. heldConeIndex links
 * the three touch handlers, with 0 for an empty hand.
 */
#include "levels/smoothie/decoration/cream_cones.h"

#include <utility>

namespace tortelane::smoothie {
namespace {

constexpr ItemRow::Layout kCones{
    "Ph2_p3_Fruits{}-Cone.png",
    5,
    {{{165, 167.5f}, {347, 167.5f}, {545, 167.5f}, {719, 167.5f}, {909, 167.5f}}}};
constexpr Vec2 kFullGlassBurst{508, 406};

// From the finger.
constexpr Vec2 kConeOffset{-35, -40};
constexpr Vec2 kProbeOffset{-122, -108};

constexpr float kProbeScale = 3;
constexpr int kHeldZ = 15;
constexpr Vec2 kOverGlass{513, 603};
constexpr Vec2 kSqueezingPlace{594, 684};
constexpr Vec2 kConesLeaveFor{15000, -1500};

constexpr Arrow kTakeCone{{187, 305}};
constexpr Arrow kToGlass{{506, 654}};

}  // namespace

CreamCones::CreamCones(LevelSceneFrame& scene, const Counter& counter, Glass& glass,
                       Callback creamed)
    : KitchenStep(scene),
      counter(counter),
      glass(glass),
      creamed(std::move(creamed)),
      cones(scene, kCones) {
  scene.toolBurst(kFullGlassBurst, 0.1f);
  // The voice flag is set by the first cone taken, so it also tells here whether the player still
  // needs the arrow.
  scene.pointAtIf(kTakeCone, 2, [this] { return !creamVoicePlayed; });
  counter.toolPanel.run(Counter::panelReturns(0.5f));
  cones.sendAllHome();
  for (Sprite* cone : cones) {
    cone->hide();
    // The panel needs 0.5 s to return, so the cones appear 0.2 s after it has settled.
    cone->run(sequence(delay(0.7f), showSelf()));
  }
}

void CreamCones::onTouchesBegan() {
  heldConeIndex = cones.itemAt(scene.touchPoint);
  if (heldConeIndex == 0) return;
  cones[heldConeIndex].setPicture(numbered("Ph2_p3_Fruits{}-Cone_shdw.png", heldConeIndex));
  answerPick(scene, kToGlass);
  if (!std::exchange(creamVoicePlayed, true)) {
    audio().play("Ph2_ADD YOUR FAVORITE CREAM TO IT .mp3");
  }
}

void CreamCones::onTouchesMoved() {
  if (heldConeIndex == 0) return;
  cones.restorePicture(heldConeIndex);
  cones[heldConeIndex].setPosition(scene.touchPoint + kConeOffset);
  cones[heldConeIndex].setZ(kHeldZ);
  if (counter.reach(scene.touchPoint + kProbeOffset, kProbeScale).holds(kOverGlass)) {
    // The hand is emptied first, so later moves and the lift of the same touch find 0 and do
    // nothing.
    squeeze(std::exchange(heldConeIndex, 0));
  }
}

void CreamCones::onTouchesEnded() {
  if (std::exchange(heldConeIndex, 0) == 0) return;
  cones.sendAllHome();
  answerMiss(scene, kTakeCone);
}

void CreamCones::squeeze(int cone) {
  answerDrop(scene, "Ph2_Cream put.mp3");
  glass.addCream(cone);
  scene.toolBurst(glass.creamPoint(), 0.1f);

  cones[cone].setPosition(kSqueezingPlace);
  for (Sprite* each : cones) each->run(sequence(delay(0.9f), moveTo(1, kConesLeaveFor)));
  // The panel is back after 0.9 + 1 + 0.8 = 2.7 s, while creamed() is called at once.
  counter.toolPanel.run(sequence(delay(0.9f), Counter::panelLeaves(), Counter::panelReturns(0.8f)));
  creamed();
}

}  // namespace tortelane::smoothie
