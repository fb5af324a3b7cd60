/*
 * Leads the recipe from part to part: a finished part is cleared away, and after a pause of five
 * seconds Close_Lodding_Screen() opens the next and builds it. During the pause currentPart still
 * names the part just closed, which is how the next one is found.
 */
#include "levels/common/frame/four_part_scene.h"

namespace tortelane {
namespace {

constexpr float kBetweenParts = 5;

}  // namespace

FourPartScene::FourPartScene(const std::string& analyticsName)
    : LevelSceneFrame({.hintLayers = 5}), worktop(*this) {
  announceScreen(analyticsName);
}

// Kept out of the constructor because it calls Setup_Background(), whose override cannot be
// reached until the recipe's own constructor is running.
void FourPartScene::start() {
  openPart(Part::Batter);
  Setup_Background();
  addDoneButton("done.png", 10, [this] { finishEarly(); });
  fitWideScreen(*this);
}

void FourPartScene::openPart(Part part) {
  currentPart = part;
  timers().once("FirstTime_Start_Sound", 1, [this] {
    // Looked at when the second is over, as dining may have begun meanwhile.
    if (currentPart != Part::Dining) FirstTime_Start_Sound(currentPart);
  });
}

void FourPartScene::Full_screen_Particle(float burstAfter) {
  phaseBurst(burstAfter);
  closePartAndPause();
}

void FourPartScene::Open_Lodding_Screen1() {
  DisableTouch();
  closePartAndPause();
}

void FourPartScene::closePartAndPause() {
  Close_Part();
  partSwitch.in(kBetweenParts, [this] { Close_Lodding_Screen(); });
}

void FourPartScene::Close_Lodding_Screen() {
  openTouchAfter(0.9f);
  switch (currentPart) {
    case Part::Batter: openPart(Part::Moulds); return Setup_Background_Part2();
    case Part::Moulds: openPart(Part::Cooking); return Setup_Background_Part3();
    case Part::Cooking: openPart(Part::Decoration); return Setup_Background_Part4();
    case Part::Decoration:
    case Part::Dining: return;
  }
}

}  // namespace tortelane
