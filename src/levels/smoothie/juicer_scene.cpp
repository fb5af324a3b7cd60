/*
 * Sets up the kitchen, gives play to the juicing step and, when that calls back, praises the child
 * and moves on to the decoration scene.
 */
#include "levels/smoothie/juicer_scene.h"

#include "levels/common/scenery/kitchen_backdrop.h"
#include "levels/smoothie/decoration_scene.h"
#include "levels/smoothie/juicer/juicing.h"

namespace tortelane {

Phase_2_Smoothie_View::Phase_2_Smoothie_View() : LevelSceneFrame({}) {
  announceScreen("tortelane : Phase_2_Smoothie_View");
  Set_Background();
  beginStep<smoothie::Juicing>([this] { finish(); });
  addDoneButton("done.png", 4, [this] { Open_Lodding_Screen(); });
  fitWideScreen(*this);
}

// The backdrop object lives only for this statement, and the scene keeps no handle to it.
void Phase_2_Smoothie_View::Set_Background() { KitchenBackdrop{*this}; }

void Phase_2_Smoothie_View::finish() {
  stopActions();
  arrowHint().HideHint();
  sayAfter(0.5f, "Ph2_GREAT JOB .mp3", 1.25f);
  partSwitch.in(5, [this] {
    goToNextPart();
    phaseBurst(0);
  });
}

void Phase_2_Smoothie_View::goToNextPart() {
  engine().replaceScene(Phase2_Smoothie_Decoration_View::createScene());
}

}  // namespace tortelane
