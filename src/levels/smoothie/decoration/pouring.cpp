#include "levels/smoothie/decoration/pouring.h"

#include <utility>

namespace tortelane::smoothie {
namespace {

struct JugPlace {
  /// The x from which it slides in.
  float wings;
  Vec2 home;
  Vec2 shadow;
  Arrow arrow;
};

constexpr JugPlace kPlaces[kFruits] = {
    {-1500, {126, 481}, {145, 420}, {{116, 553}}},
    {-1500, {293, 568}, {321, 505}, {{282, 641}}},
    {1500, {787, 493}, {810, 427}, {{772, 562}}},
};

constexpr Vec2 kAboveFinger{0, 100};
constexpr int kHeldZ = 5;
constexpr Vec2 kOverGlass{501, 604};
constexpr Vec2 kPouringPlace{680, 659};
constexpr Arrow kToGlass{{510, 658}};

/// The pattern of a jug's pictures, with "{}" for the step of its tilt.
std::string stepsOf(int jug) { return numbered("Ph2_p3_Fruits{}_Step-{{}}.png", fruitOfTurn(jug)); }

Sprite* slideIn(Node& scene, std::string_view picture, float fromX, Vec2 home) {
  Sprite& sprite = scene.addSprite({picture, {fromX, home.y}});
  sprite.run(ease(backOut, moveTo(0.9f, home)));
  return &sprite;
}

}  // namespace

Pouring::Pouring(LevelSceneFrame& scene, Glass& glass, Callback lastPourBegun)
    : KitchenStep(scene), glass(glass), lastPourBegun(std::move(lastPourBegun)) {
  for (int jug = 0; jug < kFruits; ++jug) {
    jugs[jug] = slideIn(scene, numbered(stepsOf(jug), 1), kPlaces[jug].wings, kPlaces[jug].home);
  }
  for (int jug = 0; jug < kFruits; ++jug) {
    jugShadows[jug] =
        slideIn(scene, "Ph2_p3_Jug-Shadow.png", kPlaces[jug].wings, kPlaces[jug].shadow);
  }
  // Not at the first jug while it is in her hand, nor once it has poured.
  scene.pointAtIf(kPlaces[0].arrow, 2, [this] { return heldJugIndex != 0 && !poured[0]; });
}

void Pouring::onTouchesBegan() {
  for (int jug = 0; jug < kFruits; ++jug) {
    if (!jugs[jug]->holds(scene.touchPoint) || jugs[jug]->busy()) continue;
    heldJugIndex = jug;
    jugShadows[jug]->hide();
    answerPick(scene, kToGlass);
    if (!std::exchange(pourVoicePlayed, true)) {
      audio().play("Ph2_POUR THE DIFFERENT FRUIT JUICES IN IT .mp3");
    }
    return;
  }
}

void Pouring::onTouchesMoved() {
  if (!heldJugIndex) return;
  Sprite& jug = *jugs[*heldJugIndex];
  jug.setPosition(scene.touchPoint + kAboveFinger);
  jug.setZ(kHeldZ);
  if (jug.holds(kOverGlass)) pour(*std::exchange(heldJugIndex, std::nullopt));
}

void Pouring::onTouchesEnded() {
  if (!heldJugIndex) return;
  const int jug = *std::exchange(heldJugIndex, std::nullopt);
  jugs[jug]->setPosition(kPlaces[jug].home);
  jugShadows[jug]->show();
  answerMiss(scene, kPlaces[jug].arrow);
}

void Pouring::pour(int jug) {
  poured[jug] = true;
  answerDrop(scene);
  // A busy jug cannot be taken: one pour at a time.
  for (Sprite* other : jugs) other->run(delay(5));

  jugs[jug]->run(
      together(moveTo(0.5f, kPouringPlace), animate(numbered(stepsOf(jug), 2, 6), 0.9f)));
  jugs[jug]->after(0.9f, [this] { water_pour_sound(); });
  jugs[jug]->after(4, [this, jug] { endPour(jug); });
  glass.pourJuice(fruitOfTurn(jug));
  if (glass.full()) lastPourBegun();
}

void Pouring::endPour(int jug) {
  jugs[jug]->hide();
  jugs[jug]->park();
  stop_waterpour();
  glass.Show_juice_Top(fruitOfTurn(jug));
  // Each jug points on to the one after it, if that one still has its juice; the last points at
  // nothing.
  const int next = jug + 1;
  if (next < kFruits && !jugs[next]->parked()) scene.pointAt(kPlaces[next].arrow);
}

}  // namespace tortelane::smoothie
