// What the finish button would do: skip a part, or serve the dish. It has no size, so none of this
// runs in play.

#include "levels/common/frame/four_part_scene.h"

namespace tortelane {

void FourPartScene::finishEarly() {
  if (currentPart != Part::Decoration) return Open_Lodding_Screen();
  donePressed = true;
  hideAllHints();
  timers().once("openDinning", 1, [this] { openDinning(); });
}

void FourPartScene::Open_Lodding_Screen() {
  DisableTouch();
  partSwitch.in(1, [this] { Open_Lodding_Screen1(); });
}

void FourPartScene::openDinning() {
  currentPart = Part::Dining;
  globals.isComeFromPhase = 1;
  DisableKeyBack();
  timers().once("openDinning1", 4, [this] { openDinning1(); });
}

void FourPartScene::openDinning1() {
  globals.isComeFromPhase = 1;
  DisableKeyBack();
  doneButton->park();
  doneButton->setScale(0);
  settingPanel.park();
  Close_Part();
  serve();
}

}  // namespace tortelane
