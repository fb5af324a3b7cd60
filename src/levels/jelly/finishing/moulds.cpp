/*
 * Lets her carry the jug to two moulds and pours at each. `jugFree` governs it all: it is false
 * while the jug slides in or tips, and canPick() then refuses. follow() and drop() both ask
 * mouldUnderJug(), which passes over filled moulds. The first pour frees the jug again after a
 * while; the second leaves it locked and calls `filled`.
 */
#include "levels/jelly/finishing/moulds.h"

#include <algorithm>

namespace tortelane::jelly {
namespace {

constexpr Moulds::Place kLeft{
    .back = {323, 453},
    .front = {324, 453},
    .mixture = {322, 468},
    .target = {320, 509},
    .arrow = {{320, 568}},
    .first = {.jug = {500, 660}, .stream = {338, 570}, .burst = {323, 456}},
    .second = {.jug = {500, 660}, .stream = {338, 540}, .burst = {227, 308}},
};
constexpr Moulds::Place kRight{
    .back = {546, 450},
    .front = {547, 452},
    .mixture = {546, 467},
    .target = {551, 509},
    .arrow = {{549, 568}},
    .first = {.jug = {724, 656}, .stream = {558, 570}, .burst = {549, 456}},
    .second = {.jug = {724, 695}, .stream = {560, 570}, .burst = {427, 308}},
};

constexpr SpriteLayout kKitchenBackground{"ph1_p1_BG.png", kCentre};
constexpr SpriteLayout kTable{"ph1_p1_BGtable.png", {512, 377}};
constexpr SpriteLayout kKetchup{"ph1_p1_Ketchup-Bottle.png", {47, 477}, 0, {0.3f, 0.1f}};
constexpr SpriteLayout kCloth{.picture = "FCCloth.png", .at = {420, 414}, .scale = {1.6f, 1.2f}};
constexpr SpriteLayout kTray{"FCTray.png", {417, 430}};
constexpr SpriteLayout kShadow{"Ph7_p4_Shadow.png", {1500, 337}};

constexpr Vec2 kWings{1500, 491};
constexpr Vec2 kJugHome{880, 491};
constexpr Vec2 kShadowHome{896, 444};
constexpr Vec2 kFollowOffset{0, 100};
constexpr Arrow kTakeJug{{848, 599}};

std::vector<std::string> jugFrames(int first, int last) {
  return numbered(ofFruit("Ph7_p4_Fruits{}_Step-{{}}.png"), first, last);
}

}  // namespace

Moulds::Moulds(LevelSceneFrame& scene, Callback filled)
    : CarryStep(scene),
      filled(std::move(filled)),
      ketchupBottle(layTable()),
      jugShadow(addSprite(kShadow)),
      jug(addSprite({ofFruit("Ph7_p4_Fruits{}_Step-1.png"), kWings})),
      pourStream(addSprite({.picture = ofFruit("Ph7_p3_Fruits{}_Flow-01.png"),
                            .at = {238, 370},
                            .z = 2,
                            .visible = false,
                            .mirrored = true})),
      moulds{addMould(kLeft), addMould(kRight)} {
  slideIn(jugShadow, 0.9f, kShadowHome);
  slideIn(jug, 0.9f, kJugHome);
  scene.fun_scal_in_out(jug, 0.9f);
  freeJugAfter(1.4f);
  pourStream.run(flowing());
  scene.pointAt(kTakeJug, 2);
}

Sprite& Moulds::layTable() {
  // The wall must go with the part: it would cover the refrigerator's lamps.
  addSprite(kKitchenBackground);
  // Table, cloth and tray are added to the scene itself, not through the step, so they are not
  // cleared with the part.
  scene.addSprite(kTable);
  Sprite& ketchup = addSprite(kKetchup);
  scene.addSprite(kCloth);
  scene.addSprite(kTray);
  return ketchup;
}

Moulds::Mould Moulds::addMould(const Place& place) {
  // The mixture, at z 2, lies between the back of the bowl at 1 and its front at 3. It has no size
  // until drop() makes it grow.
  addSprite({"Ph7_p4_Bowl_Back.png", place.back, 1});
  addSprite({"Ph7_p4_Bowl_Front.png", place.front, 3});
  const std::string mixture = ofFruit("Ph7_p5_Fruits{}-juice.png");
  return {place, addSprite({.picture = mixture, .at = place.mixture, .z = 2, .scale = 0})};
}

void Moulds::onTouchesBegan() {
  CarryStep::onTouchesBegan();
  wobbleIfTouched(ketchupBottle, scene.touchPoint);
}

void Moulds::pick() {
  // The jug can be taken from 1.4 s on, but its arrow is due at 2 s, so an early pick has to
  // cancel it.
  scene.stopActions();
  jug.stopActions();
  jugShadow.hide();
  sayOnce("Ph7_p3_POUR THE MIXTURE IN THE JELLY MOULDS .mp3", pourVoicePlayed);
  for (int side = 0; side < 2; ++side) {
    if (!moulds[side].filled) scene.hint(side).ShowArrowHint(moulds[side].place.arrow);
  }
}

bool Moulds::follow(Vec2 finger) {
  // The jug rides 100 above the finger: with the finger at (320, 409) it stands at (320, 509),
  // right on the left mould's target.
  jug.setPosition(finger + kFollowOffset);
  jug.setZ(10);
  return mouldUnderJug() != nullptr;
}

Moulds::Mould* Moulds::mouldUnderJug() {
  for (Mould& mould : moulds) {
    // Without the test of `filled`, a jug passing over a full mould would pour there again.
    if (!mould.filled && jug.holds(mould.place.target)) return &mould;
  }
  return nullptr;
}

void Moulds::drop() {
  // Not null, as follow() has just found this mould and the jug has not moved since. It must be
  // looked up before `filled` is set, for a filled mould is no longer found.
  Mould& mould = *mouldUnderJug();
  mould.filled = true;
  mould.mixture.run(sequence(delay(1), scaleTo(0.5f, 1)));

  if (!std::ranges::all_of(moulds, &Mould::filled)) {
    // Four pictures of 0.5 s make 2 s, and then the jug is free. It stays where it poured, and she
    // picks it up from there.
    tipJug(mould.place.first, jugFrames(1, 4), 1.6f);
    return freeJugAfter(2);
  }
  std::vector<std::string> frames = jugFrames(4, 8);
  frames.emplace_back("Ph7_p4_Empty-Jug-on-Table.png");
  tipJug(mould.place.second, frames, 1.8f);
  // Five pictures of 0.5 s take 2.5 s, so the jug goes home just as the sixth, the empty one,
  // appears. `jugFree` stays false from here on.
  jug.run(sequence(delay(2.5f), place(kJugHome)));
  filled();
}

void Moulds::tipJug(const Pour& pour, const std::vector<std::string>& frames, float streamUntil) {
  jugFree = false;
  jug.setPosition(pour.jug);
  jug.run(animate(frames, 0.5f));
  pourStream.setPosition(pour.stream);
  // The stream starts at 0.5 s and stops at `streamUntil`: 1.6 gives it 1.1 s.
  pourStream.run(showFor(0.5f, streamUntil - 0.5f));
  scene.sayAfter(0.9f, "Ph7_p2_Mixture pour glass.mp3", 1.5f);
  scene.toolBurst(pour.burst, 1.2f);
}

void Moulds::freeJugAfter(float seconds) {
  jug.after(seconds, [this] { jugFree = true; });
}

void Moulds::putBack() {
  jug.setPosition(kJugHome);
  jugShadow.show();
  scene.pointAt(kTakeJug);
}

}  // namespace tortelane::jelly
