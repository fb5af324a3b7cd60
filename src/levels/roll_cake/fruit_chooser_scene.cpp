/*
 * Runs the fruit-cutting scene shared by two recipes, which are told apart by the level number.
 * The constructor copies that number into globals.currentPhase before Start_Vocal reads it, then
 * begins the cutting step. Two seconds after the step's callback LevelComplted celebrates, and
 * five seconds later goToNextPart opens the kitchen for level 5 or 7.
 */
#include "levels/roll_cake/fruit_chooser_scene.h"

#include "levels/roll_cake/fruit_chooser.h"

namespace tortelane {
namespace {

constexpr int kRollCake = 5;
constexpr int kJelly = 7;

}  // namespace

Phase_5_Roll_Cake_View::Phase_5_Roll_Cake_View()
    : LevelSceneFrame({.settingsZ = 100000, .hintsZ = 50}) {
  globals.currentPhase = globals.whichLevel;
  announceScreen("tortelane : Phase_5_Roll_Cake_View");
  beginStep<roll_cake::FruitChooser>([this] { partSwitch.in(2, [this] { LevelComplted(); }); });
  Start_Vocal();
  fitWideScreen(*this);
}

void Phase_5_Roll_Cake_View::Start_Vocal() {
  if (globals.currentPhase == kRollCake) sayAfter(1, "ph5_TIME TO MAKE ROLL CAKES.mp3", 2.14f);
  if (globals.currentPhase == kJelly) sayAfter(1, "TIME TO MAKE YUMMY JELLY.mp3", 2.5f);
}

void Phase_5_Roll_Cake_View::LevelComplted() {
  settingPanel.ShowSettingPanel();
  phaseBurst(0);
  partSwitch.in(5, goToNextPart);
}

void Phase_5_Roll_Cake_View::goToNextPart() {
  if (globals.whichLevel == kRollCake) engine().replaceScene(routes.rollCakeKitchen());
  if (globals.whichLevel == kJelly) engine().replaceScene(routes.jellyKitchen());
}

}  // namespace tortelane
