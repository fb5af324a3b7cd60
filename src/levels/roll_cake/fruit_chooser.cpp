/*
 * Adapts the shared fruit board to this level: its hooks move the arrow from fruit to knife as she
 * goes along, speak the prompts and record which fruit she took.
 */
#include "levels/roll_cake/fruit_chooser.h"

#include <utility>

namespace tortelane::roll_cake {
namespace {

constexpr Vec2 kUnderKnife{198.61f, 222.2f};
constexpr CuttingBoard::Values kBoard{
    .props = {{{"SV_BG_Obj_1.png", {85, 460}}, {"SV_BG_Obj_2.png", {938, 488}}}},
    .panel = {.pictures = FruitBoard::kIcons,
              .iconHomes = {{{164, 199}, {326, 203}, {513, 208}, {688, 204}, {863, 187}}}},
    .knife = {.home = {198.61f, 372.2f}, .afterChop = kUnderKnife, .afterMiss = kUnderKnife},
    .floorTop = 250,
    .cuts = FruitBoard::kCuts,
    .arrowOverBoard = {{513, 417}},
};
constexpr ChoicePopup::Layout kPopup{.text = "Select Any Fruit.", .fontSize = 80, .cueWait = 2};

constexpr Arrow kTakeFruit{{127, 316}};
constexpr Arrow kTakeKnife{{192, 492}};

}  // namespace

FruitChooser::FruitChooser(LevelSceneFrame& scene, Callback quartered)
    : FruitBoard(scene, kBoard), quartered(std::move(quartered)) {
  Create_Hint();
  // The capture refers to the scene itself, so the callback can still use it after the constructor
  // has returned.
  askToChoose(kPopup, [&scene] { scene.pointAt(kTakeFruit); });
}

void FruitChooser::Create_Hint() {
  sceneArrow.setTint(kRed);
  sceneArrow.run(forever(rotateBy(2, 360)));
}

void FruitChooser::iconPicked() {
  // Written at every pick, so the latest choice stands if she puts one fruit back and takes
  // another.
  globals.Ph_5_7_SelectedFruits = ingredients().chosen();
  // exchange() returns the old value, so the voice is heard at the first pick only.
  if (!std::exchange(pickVoicePlayed, true)) {
    scene.instruct("TIME TO TAKE YOUR FAVORITE FRUITS.mp3");
  }
}

void FruitChooser::iconLetGo() { scene.pointAt(kTakeFruit); }

void FruitChooser::fruitDropped() {
  scene.instruct("ph5_CHOP SOME FRESH FRUITS .mp3");
  scene.stopActions();
  scene.pointAt(kTakeKnife);
}

void FruitChooser::knifePutBack() { scene.pointAt(kTakeKnife); }

void FruitChooser::knifeStruck(bool lastCut) {
  scene.stopActions();
  if (!std::exchange(carefulVoicePlayed, true)) {
    scene.instruct("ph5_BE CAREFUL WHILE CHOPPING .mp3");
  }
  // After the last cut the knife has no more work, so no arrow calls her back to it.
  if (!lastCut) scene.pointAt(kTakeKnife, 1);
}

void FruitChooser::knifeGrazed() {
  scene.arrowHint().HideHint();
  scene.stopActions();
}

}  // namespace tortelane::roll_cake
