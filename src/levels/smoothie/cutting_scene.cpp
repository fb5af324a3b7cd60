/*
 * Opens the fruit-cutting board under a popup that asks for three fruits, and moves on to the
 * juicer scene when the cutting is done.
 */
#include "levels/smoothie/cutting_scene.h"

#include "levels/common/frame/choice_popup.h"
#include "levels/smoothie/fruit_cutting.h"
#include "levels/smoothie/juicer_scene.h"

namespace tortelane {
namespace {

constexpr ChoicePopup::Layout kPopup{
    .text = "Select Any Three Fruits.", .fontSize = 50, .offset = {0, 0}};

}  // namespace

SmoothieView::SmoothieView() : LevelSceneFrame({.hintsZ = 50}) {
  announceScreen("tortelane : SmoothieView");
  // The board's callback waits 4 seconds before the burst, and the next scene follows 2 seconds
  // after that.
  auto& board =
      beginStep<smoothie::FruitCutting>([this] { partSwitch.in(4, [this] { LevelComplted(); }); });
  // Over the board's own arrow, which has their z.
  particleSetup.reparent(*this, particleSetup.z());
  settingPanel.reparent(*this, settingPanel.z());
  addDoneButton("done.png", 0, [this] { Open_Lodding_Screen(); });
  // The board must exist first, because the popup's callback invites her to it.
  ChoicePopup::PopupCreate(*this, kPopup, [&board] { board.invite(); });
  fitWideScreen(*this);
}

void SmoothieView::LevelComplted() {
  phaseBurst(0);
  partSwitch.toScene(2, Phase_2_Smoothie_View::createScene);
}

}  // namespace tortelane
