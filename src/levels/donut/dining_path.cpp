// What the finish button would do: skip a part, or serve the donut. It has no size, so none of this
// runs in play.

#include "levels/donut/decoration.h"
#include "levels/donut/donut_scene.h"

namespace tortelane {

void Phase_1_Donut_View::finishEarly() {
  if (currentPart != Part::Decoration) return Open_Lodding_Screen();
  hideAllHints();
  timers().once("openDinning", 1, [this] { openDinning(); });
}

void Phase_1_Donut_View::Open_Lodding_Screen() {
  DisableTouch();
  partSwitch.in(1, [this] { Open_Lodding_Screen1(); });
}

void Phase_1_Donut_View::openDinning() {
  currentPart = Part::Dining;
  globals.isComeFromPhase = 1;
  DisableKeyBack();
  timers().once("openDinning1", 4, [this] { openDinning1(); });
}

void Phase_1_Donut_View::openDinning1() {
  globals.isComeFromPhase = 1;
  DisableKeyBack();
  doneButton->park();
  doneButton->setScale(0);
  settingPanel.park();
  Close_Part();
  decoration->serve();
}

}  // namespace tortelane
