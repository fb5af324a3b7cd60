/*
 * Begins the bread board, asks for a loaf in a popup, and leaves for the kitchen once the loaf is
 * sliced. The board is begun first because the popup's answer goes to its askForBread. Two seconds
 * after the last slice comes the burst, and five seconds later the next scene.
 */
#include "levels/sandwich/board_scene.h"

#include "levels/sandwich/bread_board.h"
#include "levels/sandwich/kitchen_scene.h"

namespace tortelane {
namespace {

constexpr ChoicePopup::Layout kPopup{
    .text = "Select Any Bread.", .fontSize = 80, .answersOnce = true};

}  // namespace

SweetSandwichView::SweetSandwichView() : LevelSceneFrame({.hintsZ = 50}) {
  announceScreen("tortelane : SweetSandwichView");
  auto& board =
      beginStep<sandwich::BreadBoard>([this] { partSwitch.in(2, [this] { LevelComplted(); }); });
  // Of equal z, so they must come again to be drawn over the board's own arrow.
  particleSetup.reparent(*this, particleSetup.z());
  settingPanel.reparent(*this, settingPanel.z());
  // The board is captured by reference, so it has to live until the popup is answered.
  board.askToChoose(kPopup, [&board] { board.askForBread(); });
  audio().play("ph6_LET'S PREPARE SWEET SANDWICH.mp3");
  fitWideScreen(*this);
}

void SweetSandwichView::LevelComplted() {
  phaseBurst(0);
  goToNextPart(5);
}

void SweetSandwichView::goToNextPart(float wait) {
  partSwitch.toScene(wait, Phase_6_Sweet_Sandwitch::createScene);
}

}  // namespace tortelane
