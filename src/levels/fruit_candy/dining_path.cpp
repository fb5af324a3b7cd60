// What the dining button would do: begin the unfinished part again, or serve the candies. It has no
// size, so none of this runs in play.

#include "levels/fruit_candy/decoration.h"
#include "levels/fruit_candy/fruit_candy_scene.h"

namespace tortelane {

void Phase_3_Fruit_Extravaganza_View::finishEarly() {
  hideAllHints();
  timers().cancel("checkLevelComplete");
  if (currentPart != Part::Decoration) return Open_Lodding_Screen();
  timers().once("openDinning", 1, [this] { openDinning(); });
}

void Phase_3_Fruit_Extravaganza_View::startAgain() {
  ClosePart_1();
  choices = {};
  Create_Part_1();
}

void Phase_3_Fruit_Extravaganza_View::Close_Lodding_Screen() { Open_Lodding_Screen(); }

void Phase_3_Fruit_Extravaganza_View::openDinning() {
  currentPart = Part::Dining;
  globals.isComeFromPhase = 1;
  timers().once("openDinning1", 4, [this] { openDinning1(); });
}

void Phase_3_Fruit_Extravaganza_View::openDinning1() {
  globals.isComeFromPhase = 1;
  settingPanel.park();
  doneButton->park();
  Close_Part();
  decoration->serve();
}

void Phase_3_Fruit_Extravaganza_View::Bg_ObjectSound() { TapSound(); }

void fruit_candy::Decoration::serve() {
  for (HintAnimation* hint : fruitHints) hint->remove();
  fruitHints.clear();
  for (float x = 400; const CandyFruit& candy : candyFruits) {
    candy.fruitLayer3.hide();
    candy.fruit.setPosition({x, 700});
    x += 200;
  }
}

}  // namespace tortelane
