/*
 * Lets a loaf be chosen, dropped on the board and cut in five strokes. The overrides store the
 * choice, put down the loaf and answer a stroke with two new pieces: a loaf that can be cut again
 * and a slice that cannot. Arrows lead from the loaf to the knife, and to the knife again after
 * each stroke but the last.
 */
#include "levels/sandwich/bread_board.h"

#include <utility>

namespace tortelane::sandwich {
namespace {

constexpr Vec2 kKnifeHome{198.61f, 372.2f};

constexpr CuttingBoard::Values kBoard{
    .props = {{{"SV_BG_Obj_1.png", {85, 460}, 0, {0.65f, 0.22f}}, {"SV_BG_Obj_2.png", {938, 488}}}},
    .panel = {.pictures = "SAN_Bread_{}_onPanel.png",
              .iconHomes = {{{126.62f, 155.47f},
                             {318.42f, 151.5f},
                             {512, 150.44f},
                             {700.72f, 158.47f},
                             {889.43f, 158.47f}}}},
    .knife = {.home = kKnifeHome, .afterChop = kKnifeHome, .afterMiss = {198.61f, 222.2f}},
    .floorTop = 250,
    .cuts = 5,
    .arrowOverBoard = {{513, 417}},
};

constexpr Arrow kTakeBread{{127, 316}};
constexpr Arrow kTakeKnife{{192, 492}};

/// The first cut parts the loaf about its middle; after that the loaf stays where it is.
constexpr Vec2 kFirstCutShift{-100, 0};
constexpr Vec2 kSliceFromLoaf{200, 0};
constexpr Vec2 kSliceVelocity{40, 5};

}  // namespace

BreadBoard::BreadBoard(LevelSceneFrame& scene, Callback sliced)
    : CuttingBoard(scene, kBoard), sliced(std::move(sliced)) {
  sceneArrow.setTint(kRed);
}

void BreadBoard::askForBread() {
  scene.pointAt(kTakeBread);
  audio().play("ph6_CHOOSE THE BREAD YOU LOVE .mp3");
}

// Stored at the pick, not at the drop, so a loaf let go and swapped for another is simply
// overwritten.
void BreadBoard::iconPicked() { globals.Ph_6_SelectedBread = ingredients().chosen(); }

void BreadBoard::iconLetGo() { scene.pointAt(kTakeBread, 0); }

void BreadBoard::iconDropped() {
  addPiece(numbered("SAN_Bread_{}", ingredients().chosen()), scene.touchPoint, 0, Cuttable::Yes);
  scene.pointAt(kTakeKnife);
}

void BreadBoard::knifeTaken() {
  if (!std::exchange(knifeVoicePlayed, true)) audio().play("ph6_CUT IT VERY CAREFULLY .mp3");
}

void BreadBoard::knifePutBack() { scene.pointAt(kTakeKnife); }

void BreadBoard::knifeStruck(bool lastCut) {
  // The lock outlasts the 1.3 seconds before the arrow, so the arrow is up before the knife can be
  // taken again.
  scene.lockTouch(2);
  if (!lastCut) scene.pointAt(kTakeKnife, 1.3f);
}

void BreadBoard::split(int cutsMade, Vec2 cutPoint) {
  const int bread = ingredients().chosen();
  // The pictures count cuts from 1: with bread 4 and two cuts made, this stroke uses
  // Bread_Left_4_3 and SAN_Bread_4_3.
  const int cut = cutsMade + 1;
  // A first cut at x 500 puts the loaf at 400 and the slice at 600. A later cut at 500 leaves the
  // loaf there and puts the slice at 700.
  const Vec2 loaf = cut == 1 ? cutPoint + kFirstCutShift : cutPoint;
  addPiece(fmt::format("Bread_Left_{}_{}", bread, cut), loaf, cut, Cuttable::Yes);
  addPiece(fmt::format("SAN_Bread_{}_{}", bread, cut), loaf + kSliceFromLoaf, cut, Cuttable::No,
           kSliceVelocity);
}

Vec2 BreadBoard::arrowPoint(const Node& loaf) const {
  // Measured from the same edge as chopX, so the arrow and the chop move together as the loaf gets
  // shorter.
  return {nearRightEdge(loaf) - 20, loaf.y() + 30};
}

}  // namespace tortelane::sandwich
