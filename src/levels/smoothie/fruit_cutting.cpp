/*
 * Fills in the shared fruit board for the smoothie: its layout, its arrows, and the count of
 * fruits done. A dropped fruit is noted under the current turn. A quartered one ends the turn,
 * which opens the next choice or reports back.
 */
#include "levels/smoothie/fruit_cutting.h"

#include "levels/smoothie/handling.h"

namespace tortelane::smoothie {
namespace {

constexpr Vec2 kKnifeHome{237, 396};

constexpr CuttingBoard::Values kBoard{
    .props = KitchenBackdrop::kStandingProps,
    .panel =
        {
            .pictures = FruitBoard::kIcons,
            .heldPictures = "SV_Fruit_Panel_{}_shd.png",
            .iconHomes = {{{163, 200}, {336, 202}, {512, 204}, {687, 202}, {864, 187}}},
            .plates = {{{164, 153}, {339, 153}, {513, 153}, {689, 153}, {865, 153}}},
            .panel = {"Panel-Ipad.png", {510, -364}},
            .panelSlidesTo = {510, 136},
            .dropLine = 350,
        },
    .knife = {.home = kKnifeHome, .afterChop = kKnifeHome, .afterMiss = kKnifeHome, .heldZ = 20},
    .floorTop = 260,
    .cuts = FruitBoard::kCuts,
    .arrowOverBoard = {{512, 350}},
};

constexpr Arrow kTakeFruit{{164, 325}};
constexpr Arrow kTakeKnife{{143, 419}, 306, BobUpLeft};

}  // namespace

FruitCutting::FruitCutting(LevelSceneFrame& scene, Callback allQuartered)
    : FruitBoard(scene, kBoard), allQuartered(std::move(allQuartered)) {}

void FruitCutting::invite() { scene.pointAt(kTakeFruit); }

void FruitCutting::iconLetGo() {
  if (fruitsDone == 0) scene.pointAt(kTakeFruit);
}

void FruitCutting::fruitDropped() {
  // The count has not moved yet, so the first fruit goes to turn 0 and the second to turn 1.
  fruitOfTurn(fruitsDone) = ingredients().chosen();
  scene.pointAt(kTakeKnife, 0.5f);
}

void FruitCutting::knifePutBack() { scene.pointAt(kTakeKnife, 0.3f); }

void FruitCutting::knifeStruck(bool lastCut) {
  scene.lockTouch(2);
  if (!lastCut) scene.pointAt(kTakeKnife, 1.5f);
}

// Counts first, then compares: 1 is below 3 and asks for another fruit, 3 is not and ends the
// cutting.
void FruitCutting::fruitQuartered() { ++fruitsDone < kFruits ? chooseAgain() : allQuartered(); }

}  // namespace tortelane::smoothie
