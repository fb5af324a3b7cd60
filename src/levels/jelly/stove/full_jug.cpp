/*
 * Carries the full jug to the pot and plays the pour as a set of effects timed from the drop. The
 * jug's shadow doubles as the state of the step: the jug can be picked only while the shadow is
 * visible. It appears after 1 s, goes at each pick and returns only in putBack, so a jug that has
 * been poured cannot be picked again.
 */
#include "levels/jelly/stove/full_jug.h"

#include "levels/jelly/habits.h"
#include "levels/jelly/stove/pot.h"

namespace tortelane::jelly {
namespace {

constexpr Vec2 kWings{-1500, 295};
constexpr Vec2 kHome{194, 474};
constexpr Vec2 kPouringAt{318, 650};
constexpr Vec2 kStream{447, 531};
constexpr Vec2 kPotFloor{524, 409};
constexpr Scale kFullPot{0.85f, 0.95f};
constexpr SpriteLayout kShadow{.picture = "Ph7_p3_Jug-Shadow.png", .at = kHome, .visible = false};
constexpr SpriteLayout kEmptyJug{
    .picture = "Ph7_p3_Empty Jug.png", .at = kHome, .anchor = {0.5f, 1}, .visible = false};

constexpr Arrow kTakeJug{{203, 539}};
constexpr Arrow kPourHere{{453, 530}, 305, BobUpLeft};

}  // namespace

FullJug::FullJug(LevelSceneFrame& scene, Callback tipped)
    : CarryStep(scene),
      tipped(std::move(tipped)),
      bowlLiquid(addSprite({ofFruit("Ph7_p3_Fruits{}_Water.png"), kPotFloor, 1, {0.5f, 0}, 0})),
      jugShadow(addSprite(kShadow)),
      jug(addSprite({ofFruit("Ph7_p3_Fruits{}_Step-1.png"), kWings})),
      pourFlow(addSprite({.picture = ofFruit("Ph7_p3_Fruits{}_Flow-01.png"),
                          .at = kStream,
                          .z = 2,
                          .visible = false})),
      emptyJug(addSprite(kEmptyJug)) {
  jugShadow.run(sequence(delay(1), showSelf()));
  slideIn(jug, 0.9f, kHome);
  scene.fun_scal_in_out(jug, 0.9f);
  scene.pointAt(kTakeJug, 2);
  scene.sayAfter(2, "Ph7_p3_POUR THE MIXTURE IN THE COOKING BOWL .mp3", 2.16f);
}

void FullJug::pick() {
  scene.stopActions();
  // The slide lasts from 0.9 to 1.4 s but the jug can be taken from 1 s, so a slide under way has
  // to stop or it would pull against the finger.
  jug.stopActions();
  jugShadow.hide();
  scene.pointAt(kPourHere);
}

bool FullJug::follow(Vec2 finger) {
  holdAbove(jug, finger);
  return jug.holds(kOverPot);
}

void FullJug::drop() {
  audio().play(kPutDown);
  jug.setPosition(kPouringAt);
  jug.run(animate(numbered(ofFruit("Ph7_p3_Fruits{}_Step-{{}}.png"), 2, 6), 0.9f));
  jug.run(sequence(delay(4), hideSelf(), parkSelf()));
  emptyJug.run(sequence(delay(4), showSelf()));

  // The stream shows from 0.9 to 3.9 s and the liquid rises from 1 to 3 s; at 4 s the sound stops
  // and the empty jug replaces this one. The callbacks use this step's pourSoundId, so it must
  // live until then.
  scene.timers().once("start_mixture_pour_sound", 0.9f, [this] { start_mixture_pour_sound(); });
  scene.timers().once("stop_mixture_pour_sound", 4, [this] { stop_mixture_pour_sound(); });
  pourFlow.run(flowing());
  pourFlow.run(showFor(0.9f, 3));
  bowlLiquid.run(sequence(delay(1), scaleTo(2, kFullPot)));
  scene.toolBurst(kOverPot, 5);
  tipped();
}

void FullJug::putBack() {
  jug.setPosition(kHome);
  jugShadow.show();
  scene.pointAt(kTakeJug);
}

void FullJug::start_mixture_pour_sound() {
  pourSoundId = audio().loop("Ph7_p2_mixture pour in bowl.mp3");
}

}  // namespace tortelane::jelly
