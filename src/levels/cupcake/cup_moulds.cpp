/*
 * Lets the child drag two paper cups from the panel to the tray and then fill them with the
 * syringe. Touches work in two stages, split by `allPlaced`: before it, a touch picks a style,
 * moves carry the cup and a free slot takes it; after it, a tap or a push stroke fills the cups,
 * left one first. `placedCount` tells which cup is handed out next, while `slots` remembers which
 * cup stands where, and the two need not agree. `filled` is called with the second filling, while
 * its animations still run.
 */
#include "levels/cupcake/cup_moulds.h"

#include <utility>

namespace tortelane::cupcake {
namespace {

constexpr SpriteLayout kPanel{"Panel-Ipad.png", {512, 117}};
constexpr Vec2 kStyles[] = {{157, 175}, {348, 175}, {536, 175}, {721, 175}, {909, 175}};
constexpr Arrow kTakeCup{{165, 285}};
constexpr Vec2 kCupOffset{0, 65};
constexpr float kCupProbe = 30;

constexpr SyringeFill::Values kSyringe{
    .startsAt = {1500, 425}, .z = 3, .startsFull = true, .markerScale = 0.65f, .leastSwipe = 80};
constexpr Vec2 kSyringeExit{1500, 590};

// Index 0 is the left slot and 1 the right, as in `kOnTray`.
struct Slot {
  Rect target;
  Arrow arrow;
  Vec2 placedBurst;
  /// Where the syringe stands over it.
  Vec2 syringe;
  Arrow syringeArrow;
  Vec2 filledBurst;
};

constexpr Slot kSlots[] = {
    {.target = {369, 412, 50, 50},
     .arrow = {{400, 473}},
     .placedBurst = {384, 459},
     .syringe = {442, 590},
     .syringeArrow = {{408, 726}, 314, BobUpLeft},
     .filledBurst = {386, 481}},
    {.target = {612, 411, 50, 50},
     .arrow = {{605, 473}},
     .placedBurst = {637, 460},
     .syringe = {682, 590},
     .syringeArrow = {{635, 701}, 314, BobUpLeft},
     .filledBurst = {634, 489}},
};

SyringeFill Create_Injection(LevelSceneFrame& scene) { return {scene, kSyringe}; }

}  // namespace

CupMoulds::CupMoulds(LevelSceneFrame& scene, const Bakeware& bakeware, Callback filled)
    : KitchenStep(scene),
      filled(std::move(filled)),
      cups(bakeware.cups),
      injection(Create_Injection(scene)) {
  own(bakeware.cloth);
  own(bakeware.servingTray);
  own(injection.syringe);
  for (const Cup& cup : cups) own(cup.back);
  addStyles();
  scene.pointAtIf(kTakeCup, 2.5f, [this] { return !selectedStyle && !allPlaced(); });
}

void CupMoulds::addStyles() {
  addSprite(kPanel);
  for (int style = 1; const Vec2 at : kStyles) {
    styles.push_back(&addSprite({numbered("ph4_p2_Cup{}.png", style++), at}));
  }
}

void CupMoulds::onTouchesBegan() {
  if (injection.tapped()) return Injection_Call_Part2();
  // Without this a third pick would ask `nextCup` for an index past the end, and `at` would throw.
  if (allPlaced()) return;
  for (int style = 1; const Sprite* onPanel : styles) {
    if (onPanel->holds(scene.touchPoint)) return pickCup(style);
    ++style;
  }
}

void CupMoulds::onTouchesMoved() {
  if (selectedStyle) return carryCup();
  if (injection.swiped(SyringeFill::Stroke::Push)) Injection_Call_Part2();
}

void CupMoulds::onTouchesEnded() {
  if (!selectedStyle) return;
  // `placedCount` has not changed, so the same cup comes out again at the next pick, in whatever
  // style is then chosen.
  Sprite& cup = nextCup().back;
  scene.Touch_End_MovingSprite(cup, selectedStyle->position());
  cup.run(sequence(delay(0.2f), parkSelf()));
  emptyHand();
  scene.pointAt(kTakeCup);
}

void CupMoulds::pickCup(int style) {
  scene.tapSound();
  scene.arrowHint().HideHint();
  selectedStyle = styles[style - 1];
  selectedStyle->hide();

  const Cup& cup = nextCup();
  cup.setStyle(style);
  cup.back.setZ(5);
  cup.back.setPosition(scene.touchPoint);
  for (int slot : {0, 1}) {
    if (!slots[slot]) scene.hint(slot).ShowArrowHint(kSlots[slot].arrow);
  }
}

void CupMoulds::carryCup() {
  const Vec2 at = scene.touchPoint + kCupOffset;
  nextCup().back.setPosition(at);
  const Rect probe{at.x, at.y, kCupProbe, kCupProbe};
  for (int slot : {0, 1}) {
    if (!slots[slot] && probe.meets(kSlots[slot].target)) return placeCup(slot);
  }
}

// The hand is emptied first so that further moves carry nothing, and the cup is taken before
// `placedCount` goes up, after which `nextCup` would mean another. A first cup dropped on the
// right gives slots[1] = &cups[0], and the second then gives slots[0] = &cups[1].
void CupMoulds::placeCup(int slot) {
  emptyHand();
  audio().play("ph4_put sound.mp3");
  scene.toolBurst(kSlots[slot].placedBurst, 0.15f);
  scene.lockTouch(0.22f);

  const Cup& cup = nextCup();
  cup.back.setZ(2);
  cup.back.run(moveTo(0.2f, kOnTray[slot]));
  cup.shadow.run(sequence(delay(0.2f), fadeIn(0)));
  slots[slot] = &cup;
  ++placedCount;
  if (allPlaced()) bringSyringe();
}

void CupMoulds::emptyHand() {
  scene.settingPanel.ShowSettingPanel();
  scene.hideAllHints();
  // Needs a style in the hand, or this would dereference null; both callers make sure of that.
  std::exchange(selectedStyle, nullptr)->run(sequence(delay(0.2f), showSelf()));
}

void CupMoulds::bringSyringe() {
  audio().play("ph4_WONDERFUL.mp3");
  scene.lockTouch(1);
  injection.syringe.run(sequence(delay(0.3f), moveTo(0.7f, kSlots[0].syringe)));
  scene.pointAt(kSlots[0].syringeArrow, 1.2f);
  scene.sayAfter(0.7f, "ph4_POUR THE BATTER IN CUP CAKE MOULD.mp3", 2.5f);
}

void CupMoulds::Injection_Call_Part2() {
  if (!allPlaced() || injection.empty()) return;
  scene.hideAllHints();
  injection.push("ph4_Mixture push in cup stand.mp3");
  // Asked again after the push: batter left over means the left cup, an empty syringe the right.
  // The same test above bars any push after that.
  injection.empty() ? fillRightCup() : fillLeftCup();
}

void CupMoulds::fillLeftCup() {
  slots[0]->cake.run(scaleTo(0.3f, 1));
  scene.lockTouch(0.7f);
  scene.toolBurst(kSlots[0].filledBurst, 0.25f);
  injection.syringe.run(sequence(delay(0.3f), moveTo(0.3f, kSlots[1].syringe)));
  scene.pointAt(kSlots[1].syringeArrow, 0.6f);
}

void CupMoulds::fillRightCup() {
  slots[1]->cake.run(scaleTo(0.3f, 1));
  scene.lockTouch(1);
  scene.toolBurst(kSlots[1].filledBurst, 0.3f);
  injection.syringe.run(sequence(delay(0.5f), moveTo(0.3f, kSyringeExit)));
  // The syringe needs 0.5 + 0.3 = 0.8 seconds to leave, and the scene's callback waits that long
  // before it switches parts.
  filled();
}

}  // namespace tortelane::cupcake
