/*
 * Supplies the board's hooks for fruit. The pieces form a binary tree of numbers, with the whole
 * at 0, halves 1 and 2, and quarters 3 to 6; after the last cut the quarters leave the physics and
 * fly to the plate one by one.
 */
#include "levels/common/physics/fruit_board.h"

namespace tortelane {
namespace {

constexpr Vec2 kDropPoint{500, 400};
constexpr Vec2 kApart{100, 0};
/// Around the plate's centre.
constexpr Vec2 kLandings[] = {{-30, 30}, {30, 30}, {-30, -5}, {30, -5}};
constexpr float kScaleOnPlate = 0.25f;
constexpr int kLiftedZ = 10;
constexpr int kFlyingZ = 11;

/// Pieces are numbered as their pictures are: piece k is cut into 2k + 1 and 2k + 2.
constexpr int kWhole = 0;

}  // namespace

void FruitBoard::iconDropped() {
  addPiece(numbered("SV_Fruit_{}", ingredients().chosen()), kDropPoint, kWhole, Cuttable::Yes);
  fruitDropped();
}

// The whole gives two halves that can be cut again. Half 2 gives quarters 5 and 6, which cannot.
void FruitBoard::split(int kind, Vec2 cutPoint) {
  const auto addPart = [&](int part, Vec2 at) {
    addPiece(fmt::format("SV_Fruit_{}_{}", ingredients().chosen(), part), at, part,
             kind == kWhole ? Cuttable::Yes : Cuttable::No);
  };
  addPart(2 * kind + 1, cutPoint - kApart);
  addPart(2 * kind + 2, cutPoint + kApart);
}

void FruitBoard::allCut() {
  // The quarters must lose their bodies first, or each physics step would overwrite their flight.
  // There are four landings, so no more than four pieces may arrive here.
  for (int turn = 0; Sprite * quarter : liftPieces()) {
    const Vec2 landing = ingredients().chosenPlate() + kLandings[turn];
    quarter->setZ(kLiftedZ);
    // The last quarter, at turn 3, leaves after 2.5 s and lands at 3.5 s.
    quarter->run(sequence(delay(1 + 0.5f * static_cast<float>(turn++)),
                          FxZorderLocal::create(kFlyingZ),
                          together(moveTo(1, landing), scaleTo(1, kScaleOnPlate)),
                          FxSoundAction::create("ph3_put sound.mp3", 0.27f)));
  }
  fruitQuartered();
}

}  // namespace tortelane
