/*
 * Carries shakers, straws and fruit from the panel to the glass. GarnishPage owns the touch
 * handling: a press finds the item and calls pick(), each move with something in the hand calls
 * carry(), and a lift sends the item home and calls letGo(), unless carry() has already returned
 * true. The derived pages decide what is shown in the hand and when the glass is reached, and they
 * record success in the Work that they share.
 */
#include "levels/smoothie/decoration/garnish_pages.h"

#include <utility>

namespace tortelane::smoothie {
namespace {

constexpr std::string_view kPraise[] = {"Ph2_GREAT JOB .mp3", "Ph2_IT LOOKS AWESOME .mp3",
                                        "Ph2_PERFECT .mp3", "Ph2_WOW .mp3", "Ph2_VERY GOOD .mp3"};
constexpr int kHeldZ = 15;

constexpr ItemRow::Homes kShakerHomes{
    {{165, 184.5f}, {335, 184.5f}, {505, 184.5f}, {675, 184.5f}, {845, 184.5f}}};
constexpr GarnishPage::Layout kShakers{
    .row = {"Ph3_p4_Decoration_On-panel_{}.png", 5, kShakerHomes},
    .takeOne = {{166, 352}},
    .toGlass = {{428, 684}, 311, BobUpLeft},
};
constexpr std::string_view kHeldShakers = "Ph3_p4_Decoration_On-hand_{}.png";
constexpr int kHeldShakerZ = 10;
constexpr Vec2 kShakerOffset{100, 5};
constexpr Vec2 kShakerProbeOffset{150, -20};
constexpr float kShakerProbeScale = 2;
constexpr Rect kSprinkleZone{434, 476, 110, 80};
// Counted per shaker: the fifth sprinkle beckons to the next page, the sixth is the last. With
// five shakers the glass can take 30.
constexpr int kEnoughPills = 5;
constexpr int kMostPills = 6;

constexpr ItemRow::Homes kStrawHomes{
    {{165, 158.5f}, {347, 158.5f}, {529, 158.5f}, {711, 158.5f}, {893, 158.5f}}};
constexpr GarnishPage::Layout kPanelStraws{
    .row = {"Ph2_p3_Straw-{}-on-panel.png", 0, kStrawHomes},
    .takeOne = {{212, 303}},
    .toGlass = {{595, 675}, 45, BobUpRight},
};
constexpr std::string_view kHeldStraws = "Ph2_p3_Straw-{}.png";
constexpr Vec2 kStrawProbeOffset{65, -175};
constexpr float kStrawProbeScale = 15;
/// Its y is counted from the cream's.
constexpr Rect kStrawZone{434, 30, 110, 80};

constexpr ItemRow::Homes kFruitHomes{
    {{165, 174.5f}, {347, 164.5f}, {545, 164.5f}, {719, 164.5f}, {909, 164.5f}}};
constexpr GarnishPage::Layout kPanelFruits{
    .row = {"Ph2_p3_Fruits{}-On-Panel.png", 0, kFruitHomes},
    .takeOne = {{142, 314}},
    .toGlass = {{637, 626}, 61, BobUpRight},
};
constexpr Vec2 kFruitOffset{0, 50};
constexpr Vec2 kRim{562, 575};

}  // namespace

GarnishPage::GarnishPage(LevelSceneFrame& scene, Work& work, const Layout& layout)
    : KitchenStep(scene),
      items(scene, layout.row),
      takeOne(layout.takeOne),
      work(work),
      toGlass(layout.toGlass) {}

void GarnishPage::onTouchesBegan() {
  const int number = items.itemAt(scene.touchPoint);
  // A busy item may still be waiting to come home or, for a shaker, be within half a second of its
  // last sprinkle; an invisible one is the straw that stands in the glass.
  if (number == 0 || items[number].busy() || !items[number].visible()) return;
  heldIndex = number;
  scene.stopActions();
  answerPick(scene, toGlass);
  pick(number);
}

void GarnishPage::onTouchesMoved() {
  // Once carry() returns true the hand is empty, so the lift that follows does not send the item
  // home or call letGo().
  if (heldIndex != 0 && carry(heldIndex)) heldIndex = 0;
}

void GarnishPage::onTouchesEnded() {
  if (heldIndex == 0) return;
  scene.arrowHint().HideHint();
  items.sendHome(heldIndex);
  letGo(std::exchange(heldIndex, 0));
}

void GarnishPage::appration_vocal() const {
  scene.praise.after(1, [] {
    // The coin is tossed when the second is up; if it fails, nothing is said.
    if (dice().coin()) PraiseVoice::sayOneOf(kPraise);
  });
}

void GarnishPage::beckonOnwards() const {
  FxEffects::Indication_Circle_Large(work.nextButton, 0.2f, 0.3f);
}

ShakerPage::ShakerPage(LevelSceneFrame& scene, Work& work)
    : GarnishPage(scene, work, kShakers),
      heldShaker(addSprite({numbered(kHeldShakers, 1), kParked, kHeldShakerZ})) {}

void ShakerPage::pick(int shaker) {
  items[shaker].setScale(0);
  heldShaker.setPicture(numbered(kHeldShakers, shaker));
  heldShaker.setPosition(scene.touchPoint);
  FxEffects::BouncingJelly_Inner(heldShaker, 0.1f, 0);
}

bool ShakerPage::carry(int shaker) {
  heldShaker.setPosition(scene.touchPoint + kShakerOffset);
  const Rect reach = work.counter.reach(scene.touchPoint + kShakerProbeOffset, kShakerProbeScale);
  if (reach.meets(kSprinkleZone) && !items[shaker].busy()) sprinkle(shaker);
  return false;
}

void ShakerPage::sprinkle(int shaker) {
  scene.arrowHint().HideHint();
  // An empty wait used as a timer: it keeps the panel's shaker busy, and carry() lets no sprinkle
  // fall until it is over.
  items[shaker].run(delay(0.5f));
  work.glass.layer.run(FxSoundAction::create("ph1_p1_decoration sparkle.mp3", 2));

  int& pills = pillCounts.at(shaker - 1);
  // At the limit the sound still plays but nothing is added. The counts are never reset, so
  // putting a shaker down and taking it again gives no more.
  if (pills == kMostPills) return;
  work.glass.addSprinkle(shaker);
  work.sprinkleDone = true;
  appration_vocal();
  if (++pills == kEnoughPills) beckonOnwards();
}

void ShakerPage::letGo(int shaker) {
  items[shaker].setScale(1);
  stopAndPark(heldShaker);
  // Only until something is on the glass: after that she has found the way.
  if (work.noneDone()) scene.pointAt(takeOne);
}

StrawPage::StrawPage(LevelSceneFrame& scene, Work& work)
    : GarnishPage(scene, work, kPanelStraws),
      heldStraw(addSprite({numbered(kHeldStraws, 1), kParked, kHeldZ})) {}

void StrawPage::pick(int straw) {
  items[straw].hide();
  // It comes to the finger when the finger moves.
  heldStraw.setPicture(numbered(kHeldStraws, straw));
}

bool StrawPage::carry(int straw) {
  heldStraw.setPosition(scene.touchPoint);
  Rect zone = kStrawZone;
  // The zone follows the glass: with glass 1 its y becomes 30 + 601 = 631, with glass 3 it is 30 +
  // 659 = 689.
  zone.y += work.glass.creamPoint().y;
  if (!work.counter.reach(scene.touchPoint + kStrawProbeOffset, kStrawProbeScale).meets(zone)) {
    return false;
  }

  work.strawDone = true;
  answerDrop(scene);
  // letGo() is not called after a drop, so the straw in the hand is put away here.
  heldStraw.park();
  work.glass.putStraw(straw);
  scene.toolBurst(work.glass.creamPoint(), 0.5f);
  // If straw 2 was in the glass and straw 4 is dropped, 2 shows on the panel again and 4 stays
  // hidden.
  for (Sprite* each : items) each->setVisible(each != &items[straw]);
  beckonOnwards();
  appration_vocal();
  return true;
}

void StrawPage::letGo(int straw) {
  items[straw].show();
  heldStraw.park();
  scene.pointAt(takeOne);
}

FruitPage::FruitPage(LevelSceneFrame& scene, Work& work) : GarnishPage(scene, work, kPanelFruits) {}

void FruitPage::pick(int fruit) {
  items[fruit].setPicture(numbered("Ph2_p3_Fruits{}-On-Panel_shdw.png", fruit));
}

bool FruitPage::carry(int fruit) {
  Sprite& piece = items[fruit];
  piece.setPosition(scene.touchPoint + kFruitOffset);
  piece.setZ(kHeldZ);
  if (!piece.holds(kRim)) return false;

  answerDrop(scene);
  items.sendAllHome();
  // Parked after the row is sent home, or it would go back to the panel too; a fruit used before
  // returns to its place.
  piece.park();
  work.glass.putFruit(fruit);
  scene.toolBurst(work.glass.creamPoint(), 0.5f);
  if (!std::exchange(work.fruitDone, true)) {
    scene.sayAfter(1, "Ph2_THE SMOOTHIE IS READY NOW .mp3", 2.06f);
  }
  return true;
}

void FruitPage::letGo(int fruit) {
  items.restorePicture(fruit);
  scene.pointAt(takeOne);
}

}  // namespace tortelane::smoothie
