/*
 * Keeps the five mix-ins on the panel and carries out what happens when one reaches the jar. pick
 * chooses one by its icon, follow moves its in-hand picture with the finger until it meets the
 * jar, and putBack returns it if the finger lifts first. The pointer held ties these together: it
 * is set by pick and null when the hand is empty. Milk and sugar are poured and go back to the
 * panel, while chocolate, ice and cookies leave a new sprite in the jar, remembered in bits until
 * blend shrinks it away.
 */
#include "levels/sandwich/mix_ins.h"

#include <algorithm>
#include <utility>

namespace tortelane::sandwich {
namespace {

constexpr Vec2 kStanding{0.5f, 0};
/// How the carton and the bag are held.
constexpr Vec2 kGrip{0.2f, 0};
constexpr float kTilt = -40;
constexpr int kPanelZ = 10;
// Starts at scale 0, as the icons do, until growIn brings them up together. Its z is one below
// theirs, so they stand in front of it.
constexpr SpriteLayout kMixInPlate{"Plate-On-Panel.png", {513, 120}, 9, kStanding, 0};
constexpr SpriteLayout kMilkStream{
    .picture = "Ph6_2_Milk_Ani_1.png", .at = {389, 563}, .z = 3, .visible = false};

using Kind = MixIns::Kind;

struct Slot {
  Kind kind;
  Vec2 home;
  std::string_view prompt;
};

// The order is tied to the picture numbers: the entry at index n - 1 goes with the pictures
// numbered n. Sugar, second here, takes "Ph6_p2_Items_OnPanel_2.png" and
// "Ph6_p2_Items_OnUse_2.png".
constexpr Slot kSlots[] = {
    {Kind::Milk, {137, 120}, "ph6_ADD SOME MILK TO IT .mp3"},
    {Kind::Sugar, {325, 120}, "ADD SOME SUGAR .mp3"},
    {Kind::Pieces, {513, 120}, "ph6_PUT SOME CHOCOLATE PIECES .mp3"},
    {Kind::Pieces, {701, 120}, "ph6_PUT SOME ICE PIECES .mp3"},
    {Kind::Pieces, {919, 120}, "ph6_PUT SOME COOKIES .mp3"},
};

constexpr Arrow kPourHere{{203, 662}, 311, BobUpLeft};
constexpr Arrow kDropHere{{405, 671}, 311, BobUpLeft};

constexpr Vec2 kMilkPours{186, 471};
constexpr Vec2 kSugarPours{95, 555};
constexpr Vec2 kSugarGrains[] = {{382, 668}, {391, 660}, {400, 645}, {409, 628}, {418, 619},
                                 {427, 598}, {436, 585}, {436, 563}, {440, 544}, {444, 525},
                                 {446, 501}, {449, 474}, {451, 438}, {454, 406}};
constexpr Vec2 kAboveJar{487, 751};
constexpr Vec2 kJarFloor{450, 484};
constexpr int kJarFloorWidth = 40;

}  // namespace

MixIns::MixIns(LevelSceneFrame& scene, JamJuicer& juicer)
    : scene(scene),
      juicer(juicer),
      mixInPlate(scene.addSprite(kMixInPlate)),
      milkStream(scene.addSprite(kMilkStream)) {
  const auto add = [&](std::string_view pictures, int number) -> Sprite& {
    return scene.addSprite(
        {numbered(pictures, number), kSlots[number - 1].home, kPanelZ, kStanding, 0});
  };
  std::vector<Sprite*> icons;
  for (int number = 1; number <= std::ssize(kSlots); ++number) {
    icons.push_back(&add("Ph6_p2_Items_OnPanel_{}.png", number));
  }

  // A second loop, so that the in-hand pictures are added after all the icons and pass over them,
  // although they share one z.
  for (int number = 1; number <= std::ssize(kSlots); ++number) {
    const Slot& slot = kSlots[number - 1];
    Sprite& inHand = add("Ph6_p2_Items_OnUse_{}.png", number);
    if (slot.kind != Kind::Pieces) {
      inHand.setAnchor(kGrip);
      inHand.setRotation(kTilt);
    }
    mixIns.push_back({slot.kind, slot.prompt, *icons[number - 1], inHand});
  }
}

void MixIns::scaleAll(float wait, float scale) const {
  mixInPlate.run(sequence(delay(wait), scaleTo(0.3f, scale)));
  for (const MixIn& mixIn : mixIns) mixIn.icon.run(sequence(delay(wait), scaleTo(0.3f, scale)));
}

bool MixIns::pick() {
  const auto touched = std::ranges::find_if(
      mixIns, [this](const MixIn& mixIn) { return mixIn.icon.holds(scene.touchPoint); });
  if (touched == mixIns.end()) return false;

  // Points into mixIns, which is filled in the constructor and never grows afterwards, so the
  // pointer stays good.
  held = &*touched;
  scene.tapSound();
  scene.arrowHint().HideHint();
  // The flag takes the answer of sayIfFree: if the voice was busy the prompt counts as unsaid and
  // is tried again at the next pick. It is written through touched because held points to a const
  // MixIn.
  if (!held->mixInPromptSaid) touched->mixInPromptSaid = scene.praise.sayIfFree(held->prompt, 2.2f);
  scene.pointAt(held->kind == Kind::Pieces ? kDropHere : kPourHere);
  scene.tapSound();
  // Either picture may still be on its way back from an earlier use, and those movements would
  // disturb the new one.
  held->icon.stopActions();
  held->inHand.stopActions();
  wobble(held->inHand);
  return true;
}

bool MixIns::follow() {
  if (!held) return false;
  held->inHand.setPosition(scene.touchPoint);
  if (!atJar(*held)) return false;
  // The hand is emptied before the mix-in goes to work, so the lift that follows finds nothing to
  // put back.
  ActionOnOtherPanel(*std::exchange(held, nullptr));
  return true;
}

// A piece counts as soon as its box touches that of the closed lid. The carton and the bag must
// cover the pour point itself.
bool MixIns::atJar(const MixIn& mixIn) const {
  const Sprite& inHand = mixIn.inHand;
  if (mixIn.kind == Kind::Pieces) return inHand.box().meets(juicer.capClosed.box());
  return inHand.holds(JamJuicer::kPourPoint);
}

bool MixIns::putBack() {
  if (!held) return false;
  scene.releaseTool(held->icon, held->inHand, held->icon.position(), 0.2f);
  held = nullptr;
  return true;
}

void MixIns::ActionOnOtherPanel(const MixIn& mixIn) {
  // The touch lock and the lid share one time, and the icon is back before it runs out. For milk
  // the icon starts to grow at 2.6 and is full at 2.8, with touch locked until 3; for sugar it is
  // 3.3 against 3.5, for pieces 0.8 against 1.
  const auto takes = [&](float seconds, float iconBackAfter, float burstAfter) {
    scene.arrowHint().HideHint();
    scene.lockTouch(seconds);
    juicer.closeLidAfter(seconds);
    mixIn.icon.run(sequence(delay(iconBackAfter), scaleTo(0.2f, 1)));
    scene.praise.appritiationSound();
    scene.toolBurst(JamJuicer::kJarMouth, burstAfter);
  };
  switch (mixIn.kind) {
    case Kind::Milk: pourMilk(mixIn); return takes(3, 2.6f, 1);
    case Kind::Sugar: pourSugar(mixIn); return takes(3.5f, 3.1f, 1);
    case Kind::Pieces: dropPiece(mixIn); return takes(1, 0.6f, 0.6f);
  }
}

void MixIns::pourMilk(const MixIn& milk) const {
  milk.inHand.setPosition(kMilkPours);
  milk.inHand.run(sequence(JamJuicer::tipMilk(), moveTo(0.2f, milk.icon.position()), parkSelf()));
  JamJuicer::streamMilk(milkStream, 1.5f);
  // Milk fills the jar once. A later carton still tips and streams, but finds the top of the milk
  // already showing and leaves the level alone.
  if (juicer.jarTop.visible()) return;
  juicer.fillWithMilk();
  juicer.jarTop.run(sequence(delay(1.3f), showSelf(), FxZorderLocal::create(4)));
}

void MixIns::pourSugar(const MixIn& sugar) const {
  sugar.inHand.setPosition(kSugarPours);
  sugar.inHand.run(
      sequence(JamJuicer::tipSugar(), moveTo(0.2f, sugar.icon.position()), parkSelf()));
  juicer.trickle("Ph3_p2_Sugar-particle.png", 1, kSugarGrains);
  scene.sayAfter(0.3f, "ph1_new_Sugar falling.mp3", 1);
}

// Drops a copy and parks the in-hand picture for the next use, so two cookies leave two bits in
// the jar. The copy must be made first, while the in-hand picture is still where the finger
// brought it.
void MixIns::dropPiece(const MixIn& pieces) {
  Sprite& bit = scene.addSprite({pieces.inHand.pictureName(), pieces.inHand.position(), kPanelZ});
  const Vec2 landing = kJarFloor + Vec2{static_cast<float>(dice().from(0, kJarFloorWidth)), 0};
  // The z changes at the top of the arc, so the bit passes over the panel on its way up and falls
  // behind whatever stands higher than 3. Two moves of 0.3 bring it down at 0.6, just as the burst
  // goes off.
  bit.run(sequence(moveTo(0.3f, kAboveJar), FxZorderLocal::create(3), moveTo(0.3f, landing),
                   FxSoundAction::create("Ph2_fruit put in mixer.mp3", 1)));
  bits.push_back(&bit);
  pieces.inHand.park();
}

void MixIns::blend() const {
  for (Sprite* bit : bits) bit->run(scaleTo(0.3f, 0));
}

}  // namespace tortelane::sandwich
