/*
 * Moves a syringe back and forth between the bowl and four moulds. A tap or swipe ends in
 * `Injection_Call_Part2`, which sucks when the syringe is empty and pushes when it isn't.
 * `mouldsFilled` is the single measure of progress: it picks the next mould, the batter level to
 * show and the end of the step. The arithmetic counts on one filling serving two moulds, so the
 * bowl is visited twice.
 */
#include "levels/donut/donut_machine.h"

#include "levels/donut/batter.h"

namespace tortelane::donut {
namespace {

constexpr SpriteLayout kPartBowlBack{"ph1_p1_Bowl-Back.png", {258, 377}};
constexpr SpriteLayout kPartBowlFront{"ph1_p1_Bowl-Front.png", kPartBowlBack.at, 1};
constexpr Vec2 kBatterLevel{257, 379};
constexpr SpriteLayout kDipMarker{
    .picture = "injection-touch-on-mixture-image..png", .at = {260, 375}, .opacity = 0};
constexpr SpriteLayout kDonutMachine{"Donut_Machine_1.png", {714, 343}};
constexpr float kMouldScale = 0.85f;
constexpr SyringeFill::Values kSyringe{
    .startsAt = {1500, 500}, .z = 1, .startsFull = false, .markerScale = 0.3f, .leastSwipe = 50};

// One mould's place in the machine, together with the stops and effects that belong to it. The
// table's order is the order of filling.
struct Mould {
  Vec2 at;
  /// Where the syringe stands over it, and when the arrow shows that it is ready there.
  Vec2 syringe;
  Arrow arrow;
  // Moulds 0 and 2 are reached from the bowl in 0.9 s, so their arrow waits 1 s. Moulds 1 and 3
  // are a 0.6 s hop away and show theirs at 0.5 and 0.4 s, just before the syringe arrives.
  float arrowAfter;
  Vec2 burst;
};

constexpr Mould kMoulds[] = {
    {{650, 432}, {691, 520}, {{652, 680}, 308, BobUpLeft}, 1, {652, 405}},
    {{794, 432}, {869, 541}, {{814, 664}, 308, BobUpLeft}, 0.5f, {840, 391}},
    {{638, 332}, {661, 418}, {{616, 578}, 308, BobUp}, 1, {622, 255}},
    {{804, 330}, {882, 418}, {{829, 547}, 308, BobUpLeft}, 0.4f, {845, 237}},
};

constexpr Arrow kFirstDipArrow{{261, 584}, 308, BobUpLeft};
constexpr Arrow kSecondDipArrow{{244, 613}, 308, BobUpLeft};

}  // namespace

// `addBowl` fills `batterLevels` while `dipMarker` is being initialised, so the vector has to stay
// declared before the marker. The syringe arrives after 0.8 + 0.7 = 1.5 s, the marker is switched
// on at 1.8 s and the arrow follows at 1.9 s.
DonutMachine::DonutMachine(LevelSceneFrame& scene, Callback filled)
    : KitchenStep(scene),
      filled(std::move(filled)),
      dipMarker(addBowl()),
      injection(scene, kSyringe) {
  addMachine();
  scene.lockTouch(1.3f);
  own(injection.syringe).run(sequence(delay(0.8f), moveTo(0.7f, {313, 500})));
  dipMarker.run(sequence(delay(1.8f), fadeIn(0)));
  scene.pointAt(kFirstDipArrow, 1.9f);
}

Sprite& DonutMachine::addBowl() {
  addSprite(kPartBowlBack);
  // Before the syringe, which has the same z and so stays in front of the bowl.
  addSprite(kPartBowlFront);
  // The three levels lie on the same spot and only the first is opaque; `suck` fades from one to
  // the next.
  for (const std::string& level : numbered("ph1_p2_Mixure-Level-{}.png", 1, 3)) {
    batterLevels.push_back(&addSprite({.picture = level, .at = kBatterLevel, .opacity = 0}));
  }
  batterLevels.front()->setOpacity(255);
  return addSprite(kDipMarker);
}

void DonutMachine::addMachine() {
  addSprite(kDonutMachine);
  for (const Mould& mould : kMoulds) {
    addSprite({.picture = "Donut_Machine_Round.png", .at = mould.at, .scale = kMouldScale});
  }
  // A loop of its own, so that every fill is added after all the rounds and none of them covers
  // it. The fills keep the order of `kMoulds`, because one index serves both.
  for (const Mould& mould : kMoulds) {
    mouldFills.push_back(&addSprite({.picture = "Donut_Machine_RoundFill.png",
                                     .at = mould.at,
                                     .scale = kMouldScale,
                                     .opacity = 0}));
  }
}

void DonutMachine::onTouchesBegan() {
  if (injection.tapped()) Injection_Call_Part2();
}

void DonutMachine::onTouchesMoved() {
  using enum SyringeFill::Stroke;
  // The stroke that counts depends on the syringe: drawing up when it is empty, pressing down when
  // it holds batter.
  if (injection.swiped(injection.empty() ? Suck : Push)) Injection_Call_Part2();
}

bool DonutMachine::finished() const { return mouldsFilled == std::size(kMoulds); }

void DonutMachine::Injection_Call_Part2() {
  scene.arrowHint().HideHint();
  // After the fourth mould there is no next entry, and going on would read past the end of
  // `kMoulds`.
  if (finished()) return;
  injection.empty() ? suck() : push();
}

void DonutMachine::suck() {
  injection.suck("ph1_p1_Mixture suck.mp3");
  // The first dip has 0 moulds filled and fades level 0 into 1; the second has 2 and fades level 1
  // into 2. A third would need a fourth picture.
  const std::size_t level = mouldsFilled / 2;
  batterLevels[level]->run(fadeOut(0.2f));
  batterLevels[level + 1]->run(fadeIn(0.2f));
  dipMarker.run(sequence(delay(0.3f), fadeOut(0)));

  const Mould& next = kMoulds[mouldsFilled];
  scene.lockTouch(0.9f);
  // Waits, rises clear of the bowl and then flies: 0.3 + 0.3 + 0.3 s, exactly the time for which
  // touch is locked.
  injection.syringe.run(sequence(delay(0.3f), moveBy(0.3f, {0, 50}), moveTo(0.3f, next.syringe)));
  scene.pointAt(next.arrow, next.arrowAfter);
}

void DonutMachine::push() {
  injection.push("ph1_p1_Mixture push in donut stand.mp3");
  mouldFills[mouldsFilled]->run(fadeIn(0.3f));
  scene.toolBurst(kMoulds[mouldsFilled].burst, injection.empty() ? 0.3f : 0.25f);
  // Raised only after the fill and burst have used the old index; the calls below need the new
  // one.
  ++mouldsFilled;

  if (!injection.empty()) return flyToNextMould();
  scene.lockTouch(1);
  finished() ? leave() : dipAgain();
}

void DonutMachine::flyToNextMould() {
  const Mould& next = kMoulds[mouldsFilled];
  scene.timers().once("Appreciation_sound_p4", 0.3f, Appreciation_sound_p4);
  scene.lockTouch(0.7f);
  injection.syringe.run(sequence(delay(0.3f), moveTo(0.3f, next.syringe)));
  scene.pointAt(next.arrow, next.arrowAfter);
}

// The syringe is back over the bowl after 0.8 s, and the marker is switched on at 0.9 s, so it
// never shows before the syringe is there.
void DonutMachine::dipAgain() {
  injection.syringe.run(sequence(delay(0.5f), moveTo(0.3f, {313, 525})));
  dipMarker.run(sequence(delay(0.9f), fadeIn(0),
                         FxSoundAction::create("ph1_p1_DIPP THEM AGAIN .mp3", 1.46f)));
  scene.pointAt(kSecondDipArrow, 1.9f);
}

// `filled` is called at once, while the syringe still needs 0.8 s to fly off. The scene waits 1 s
// before it switches parts, which leaves room for that.
void DonutMachine::leave() {
  injection.syringe.run(sequence(delay(0.5f), moveTo(0.3f, {1500, 331})));
  filled();
}

}  // namespace tortelane::donut
