/*
 * Leads the child through four steps in a fixed order, with one step alive at a time. A step
 * reports its end through the callback it was given, which leads to checkLevelComplete; that plays
 * the effects and, except after the garnish, has Open_Lodding_Screen close the step and begin the
 * next. partNumber names the step now running and is changed only as its successor is created. The
 * choices of bread and fruit outlive the steps: the one in globals, the other in chosenPlate.
 */
#include "levels/sandwich/kitchen_scene.h"

#include "levels/sandwich/frying.h"
#include "levels/sandwich/garnish.h"
#include "levels/sandwich/mixing.h"
#include "levels/sandwich/spreading.h"

namespace tortelane {
namespace {

constexpr std::string_view kCounter = "RollCakeBG2.png";
constexpr std::string_view kHob = "Ph6_p3_BG.png";
constexpr SpriteLayout kDummyNode{.at = {kI5_Width + 975, 723}, .z = 4, .scale = 0};

constexpr std::string_view kTranslatedPraise[] = {
    "FABULOUS_{}.mp3", "i_love_it_{}.mp3", "lovely_{}.mp3", "that_nice_{}.mp3", "well_done_{}.mp3"};

// Languages 12 and 13 keep the praise lines that are already there. For another number the list is
// replaced by these five, so 3 gives "FABULOUS_3.mp3" and so on.
void translate(PraiseVoice& praise, int language) {
  if (language == 12 || language == 13) return;
  praise.lines.clear();
  for (const auto line : kTranslatedPraise) praise.lines.push_back(numbered(line, language));
}

}  // namespace

Phase_6_Sweet_Sandwitch::Phase_6_Sweet_Sandwitch()
    : LevelSceneFrame({.settingsZ = 100000}), background(addSprite({kCounter, kCentre})) {
  announceScreen("tortelane : Phase_6_Sweet_Sandwitch");
  for (const int entry : {1, 2, 3}) globals.Phase2_SelectedFruits[entry] = entry;
  translate(praise, globals.LanguageID);
  Create_Part_2();
  addSprite(kDummyNode);
  fitWideScreen(*this);
  fitWideScreen(background, 1.26f);
}

void Phase_6_Sweet_Sandwitch::Create_Part_2() {
  // The fruit has to be stored here, since the spreading and garnishing steps build their Makings
  // from it after the mixing step has been closed.
  beginStep<sandwich::Mixing>([this](int fruit) {
    chosenPlate = fruit;
    checkLevelComplete();
  });
}

// The bread is narrowed in globals itself, so the later steps see the same choice: a stored 3
// becomes 1, while 2 stays 2.
void Phase_6_Sweet_Sandwitch::Create_Part_3() {
  partNumber = Part::Frying;
  // From here on there are pictures of two breads only.
  if (globals.Ph_6_SelectedBread != 2) globals.Ph_6_SelectedBread = 1;
  background.setPicture(kHob);
  beginStep<sandwich::Frying>(globals.Ph_6_SelectedBread, [this] { checkLevelComplete(); });
}

void Phase_6_Sweet_Sandwitch::Create_Part_4() {
  partNumber = Part::Spreading;
  background.setPicture(kCounter);
  // The callback comes as the top slice starts to fall, so the wait lets it land and be seen
  // before the table is cleared.
  beginStep<sandwich::Spreading>(sandwich::Makings{globals.Ph_6_SelectedBread, chosenPlate},
                                 [this] { partSwitch.in(3.5f, [this] { checkLevelComplete(); }); });
}

void Phase_6_Sweet_Sandwitch::Create_Part_5() {
  partNumber = Part::Garnish;
  beginStep<sandwich::Garnish>(sandwich::Makings{globals.Ph_6_SelectedBread, chosenPlate},
                               [this] { checkLevelComplete(); });
}

void Phase_6_Sweet_Sandwitch::checkLevelComplete() {
  if (partNumber == Part::Garnish) {
    settingPanel.ShowSettingPanel();
    // A tool that is flying back to the panel has a shorter lock of its own, which stands.
    if (touchEnabled()) lockTouch(2);
    return finale.start({.voice = "ph6_HEY THE SWEET SANDWICH IS READY NOW .mp3"});
  }
  phaseBurst(0);
  hideAllHints();
  if (partNumber != Part::Frying) return Open_Lodding_Screen();
  // Also ends the sizzling, which the frying step leaves running.
  audio().stopAll();
  // Touch stays off during the two seconds' wait, and Touch_On opens it again when the wait is
  // over.
  DisableTouch();
  partSwitch.in(2, [this] { Open_Lodding_Screen(); });
}

void Phase_6_Sweet_Sandwitch::Open_Lodding_Screen() {
  // The home button too: a finger that lifted while the gate was closed has left it hidden.
  Touch_On();
  Close_Part();
  // partNumber still names the step just closed, so the cases read as "after this one".
  switch (partNumber) {
    case Part::Mixing: return Create_Part_3();
    case Part::Frying: return Create_Part_4();
    case Part::Spreading: return Create_Part_5();
    case Part::Garnish: return;
  }
}

void Phase_6_Sweet_Sandwitch::Touch_On() {
  settingPanel.ShowSettingPanel();
  EnableTouch();
}

void Phase_6_Sweet_Sandwitch::onTouchesEnded() {
  settingPanel.ShowSettingPanel();
  LevelSceneFrame::onTouchesEnded();
}

}  // namespace tortelane
