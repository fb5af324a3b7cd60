/*
 * Turns a drag into pouring. Each move of the finger places the carton, tilts it above kTiltAbove,
 * and starts or stops the fill depending on inPourZone. The level rises by an action on the
 * progress bar, so it goes on while the finger rests, but it is checked only when the finger moves
 * or lifts. finish() ends the step, at over 99 percent during a move or over 95 on release.
 */
#include "levels/ice_cream/milk_pouring.h"

#include <utility>

#include "levels/ice_cream/fruit_board.h"
#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

struct Carton {
  std::string_view picture;
  std::string_view heldPicture;
  Vec2 home;
  float entersAfter;
};

constexpr Carton kCartons[] = {
    {"Icecream_Milk_Button_1.png", "Icecream_Milk_Move_1.png", {142.67f, 289.07f}, 0.8f},
    {"Icecream_Milk_Button_2.png", "Icecream_Milk_Move_2.png", {348.25f, 291.10f}, 0.4f},
    {"Icecream_Milk_Button_3.png", "Icecream_Milk_Move_3.png", {551.88f, 290.05f}, 0},
};
constexpr SpriteLayout kCartonInHand{
    .picture = kCartons[0].heldPicture, .at = {600, 300}, .z = 10, .visible = false};
constexpr SpriteLayout kStream{.picture = "Iceream_Animation_1.png",
                               .at = {530, 336.98f},
                               .z = 10,
                               .anchor = {0.5f, 1},
                               .visible = false};
// From the carton to the top of the stream: a carton at (400, 600) pours from (329, 636).
constexpr Vec2 kSpout{-71, 36};

constexpr Arrow kTakeCarton{{156, 435}};
constexpr Vec2 kRing{365, 568};

// Lower than the pour zone's 572.55, so the turn can be under way before the carton gets there.
constexpr float kTiltAbove = 484;
constexpr float kTilted = -60;
constexpr float kPourSeconds = 2;
// In percent.
constexpr float kBrimming = 99;
// At 97 percent a move goes on pouring, but a release finishes.
constexpr float kFullWhenLetGo = 95;

constexpr bool inPourZone(Vec2 carton) {
  return carton.x > 384 && carton.x < 470.01f && carton.y > 572.55f;
}

std::vector<Sprite*> addCartons(Node& scene) {
  std::vector<Sprite*> cartons;
  for (const Carton& carton : kCartons) {
    cartons.push_back(
        &scene.addSprite({.picture = carton.picture, .at = carton.home, .opacity = 0}));
  }
  return cartons;
}

}  // namespace

MilkPouring::MilkPouring(Stall& stall, Callback filled)
    : Stage(stall, std::move(filled)),
      cartons(addCartons(stall)),
      glass_(stall),
      cartonInHand(addSprite(kCartonInHand)),
      milkStream(addSprite(kStream)) {
  stall.pointAt(kTakeCarton, 2);
}

void MilkPouring::MilkEntry() {
  for (std::size_t i = 0; i < cartons.size(); ++i) {
    cartons[i]->run(sequence(delay(kCartons[i].entersAfter), bounceIn(kCartons[i].home)));
  }
}

void MilkPouring::MilkExit() {
  for (Sprite* carton : cartons) carton->run(together(exitSound(0.3f), bounceAway(*carton)));
}

void MilkPouring::onTouchesBegan() {
  // pick() sets isDragging, which ends the loop, so one touch takes one carton at most.
  for (std::size_t i = 0; i < cartons.size() && !isDragging; ++i) {
    if (cartons[i]->visible() && cartons[i]->holds(stall.touchPoint)) pick(i);
  }
}

void MilkPouring::onTouchesMoved() {
  if (!isDragging) return;
  const Vec2 at = dragPoint();
  cartonInHand.setPosition(at);
  milkStream.setPosition(at + kSpout);
  if (at.y > kTiltAbove) tilt();
  inPourZone(at) ? pour() : stopPouring();
  if (!brimming()) return;

  askForFruit();
  stall.TouchOff(2);
  finish();
}

void MilkPouring::onTouchesEnded() {
  if (!isDragging) return;
  if (glass_.milk().percent() > kFullWhenLetGo) {
    // Nearly full will do. Unlike a full glass seen while she moves, it asks for nothing more.
    audio().stop(pourSoundId);
    finish();
  } else {
    putCartonBack();
    pointAtSoon(kTakeCarton, 0.5f, [this] { return !brimming(); });
  }
}

void MilkPouring::pick(std::size_t index) {
  startDrag(kRing);
  chosenIndex = index;
  cartons[index]->hide();

  // The last carton may still be flying home, and would hide this one on arrival.
  cartonInHand.stopActions();
  cartonInHand.setPicture(kCartons[index].heldPicture);
  cartonInHand.setPosition(stall.touchPoint);
  // The stopped actions may have left it half turned.
  cartonInHand.setRotation(0);
  cartonInHand.show();
  Stall::TapEffects(cartonInHand);

  // The new loop is paused from the start, so pour() and stopPouring() need only resume and pause
  // it. Stopping the old one first keeps a single loop alive.
  audio().stop(pourSoundId);
  pourSoundId = audio().loop("Milk pour.mp3");
  audio().pause(pourSoundId);
}

void MilkPouring::tilt() {
  // Moves keep coming during the turn, and the busy check keeps them from starting it over.
  if (cartonInHand.busy() || cartonInHand.rotation() <= kTilted) return;
  cartonInHand.run(rotateTo(0.5f, kTilted));
  milkStream.stopActions();
  milkStream.run(forever(animate(numbered("Iceream_Animation_{}.png", 1, 4), 0.2f)));
}

void MilkPouring::pour() {
  ProgressBar& milk = glass_.milk();
  // Waits for exactly kTilted, so a carton still turning doesn't pour. A running fill is left
  // alone, as each move in the zone comes through here.
  if (milk.busy() || cartonInHand.rotation() != kTilted) return;
  stall.HideRoundHint();
  if (!std::exchange(isPourSoundPlaying, true)) audio().resume(pourSoundId);
  milkStream.show();
  milk.run(progressTo(kPourSeconds, 100));
}

void MilkPouring::stopPouring() {
  milkStream.hide();
  // Keeps the level where it is and frees the bar for the next pour().
  glass_.milk().stopActions();
  if (std::exchange(isPourSoundPlaying, false)) audio().pause(pourSoundId);
}

void MilkPouring::putCartonBack() {
  stopPouring();
  finishDrag();
  cartonInHand.run(rotateTo(0.2f, 0));
  putBack(cartonInHand, *cartons[chosenIndex], 0.2f);
}

bool MilkPouring::brimming() const { return glass_.milk().percent() > kBrimming; }

void MilkPouring::askForFruit() {
  stall.StartSound("CHOOSE WHATEVER YOU LOVE .mp3", 1);
  stall.pointAt(FruitBoard::kTakeFruit, 2);
}

void MilkPouring::finish() {
  putCartonBack();
  // Comes after putCartonBack, which stops the fill action; a running one would overwrite the 100.
  glass_.milk().setPercent(100);
  stall.burstStars(glass_.position());
  done();
}

}  // namespace tortelane::ice_cream
