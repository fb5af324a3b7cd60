/*
 * Runs the level as a chain of steps that share the scene's sprites and one Choices record. A
 * finished step calls back into checkLevelComplete(), which notes the part in partDone and, after
 * a pause, has Open_Lodding_Screen() close that part and build the next. The first part is made of
 * two steps, fruits and then sticks, and only the second of them reports it as done. The end of
 * the decoration starts the finale instead of another part.
 */
#include "levels/fruit_candy/fruit_candy_scene.h"

#include "engine/log.h"
#include "levels/common/scenery/kitchen_backdrop.h"
#include "levels/fruit_candy/decoration.h"
#include "levels/fruit_candy/dipping.h"
#include "levels/fruit_candy/fruit_choice.h"
#include "levels/fruit_candy/stick_choice.h"
#include "levels/fruit_candy/syrup_cooking.h"

namespace tortelane {
namespace {

constexpr SpriteLayout kCloth{.picture = "FCCloth.png", .at = {532, 401}, .scale = {1.6f, 1.2f}};
constexpr SpriteLayout kTray{"FCTray.png", {521, 413}};
constexpr Vec2 kTrayBesideBowl{634, 384};
constexpr auto kProps = KitchenBackdrop::kStandingProps;

constexpr float kBetweenParts = 2;

}  // namespace

Phase_3_Fruit_Extravaganza_View::Phase_3_Fruit_Extravaganza_View()
    : LevelSceneFrame({.hintsZ = 50, .hintLayers = 2}),
      background(addSprite({"ph1_p1_BG.png", kCentre})),
      table(addSprite({"ph1_p1_BGtable.png", kCentre})),
      toolPanel(addSprite({"Panel-Ipad.png", fruit_candy::kPanelUp})),
      cloth(addSprite(kCloth)),
      tray(addSprite(kTray)),
      props{&addSprite(kProps[0]), &addSprite(kProps[1])} {
  announceScreen("tortelane : Phase_3_Fruit_Extravaganza_View");
  Create_Part_1();
  addDoneButton("", 4, [this] { finishEarly(); });
  // Needs the step made by Create_Part_1(), since it calls fruitChoice without a check.
  PopupCreate();
  fitWideScreen(*this);
}

void Phase_3_Fruit_Extravaganza_View::Touch_On() {
  settingPanel.ShowSettingPanel();
  EnableTouch();
}

void Phase_3_Fruit_Extravaganza_View::onTouchesEnded() {
  settingPanel.ShowSettingPanel();
  LevelSceneFrame::onTouchesEnded();
  log::debug("touch", fmt::format("{:.0f}, {:.0f}", touchPoint.x, touchPoint.y));
}

void Phase_3_Fruit_Extravaganza_View::Create_Part_1() {
  fruitChoice =
      &beginStep<fruit_candy::FruitChoice>(toolPanel, choices, [this] { chooseSticks(); });
}

void Phase_3_Fruit_Extravaganza_View::PopupCreate() {
  fruitChoice->askToChoose({.text = "Select Any Two Fruits.", .fontSize = 60, .cueWait = 2});
  audio().play("LET'S MAKE A FRUIT CANDY - FIRST SENTENCE (AUDIO 04).mp3");
}

// The fruit step is not closed here, because its fruits must stay on the tray to receive the
// sticks. currentPart does not change either, as both steps belong to Part::FruitsAndSticks.
void Phase_3_Fruit_Extravaganza_View::chooseSticks() {
  beginStep<fruit_candy::StickChoice>(toolPanel, choices,
                                      [this] { checkLevelCompleteAfter(0.2f); });
}

void Phase_3_Fruit_Extravaganza_View::ClosePart_1() {
  Close_Part();
  // Two steps were begun in this part, so the fruit step is closed by name as well.
  fruitChoice->Close_Part();
  stopAndPark(toolPanel);
}

void Phase_3_Fruit_Extravaganza_View::Create_Part_2() {
  currentPart = Part::Stove;
  // SyrupCooking takes 0 to mean that no flavour has been poured, and refuses to switch the stove
  // off until it changes.
  choices.flavourColour = 0;
  background.setPicture("Ph3_p2_BG.png");
  cloth.park();
  tray.park();
  beginStep<fruit_candy::SyrupCooking>(toolPanel, choices, [this] { checkLevelComplete(); });
}

void Phase_3_Fruit_Extravaganza_View::Create_Part_3() {
  currentPart = Part::Dipping;
  // Brings back the tray that Create_Part_2() parked.
  tray.setPosition(kTrayBesideBowl);
  dipping = &beginStep<fruit_candy::Dipping>(choices, [this] { checkLevelCompleteAfter(1); });
}

void Phase_3_Fruit_Extravaganza_View::Create_Part_4() {
  currentPart = Part::Decoration;
  background.setPicture("Ph3_p4_BG.png");
  fitWideScreen(background, 1.26f);
  for (Sprite* sprite : {&tray, props[0], props[1]}) sprite->park();
  // Decoration keeps a reference to these candies rather than a copy, so the Dipping step must
  // live on after ClosePart_3().
  decoration = &beginStep<fruit_candy::Decoration>(toolPanel, dipping->candyFruits,
                                                   [this] { checkLevelComplete(); });
}

void Phase_3_Fruit_Extravaganza_View::checkLevelComplete() {
  // Set before the switch of parts is scheduled, because Open_Lodding_Screen() decides by partDone
  // and not by currentPart.
  partDone = currentPart;
  if (currentPart == Part::Decoration) {
    finale.start({.voice = "WOW IT'S READY .mp3"});
    return sayAfter(2.2f, "NOW YOU CAN ENJOY IT .mp3", 1.8f);
  }
  if (currentPart != Part::FruitsAndSticks) audio().play("ViewCmplt_StarParticle.mp3");
  phaseBurst(0);
  partSwitch.in(kBetweenParts, [this] { Open_Lodding_Screen(); });
}

void Phase_3_Fruit_Extravaganza_View::checkLevelCompleteAfter(float seconds) {
  // The timer has a name so that finishEarly() can cancel it. After the last dip it waits 1 s, by
  // when the hop of 0.5 s has landed, and the next part follows kBetweenParts later, 3 s after the
  // jump in all.
  timers().once("checkLevelComplete", seconds, [this] { checkLevelComplete(); });
}

void Phase_3_Fruit_Extravaganza_View::Open_Lodding_Screen() {
  doneButton->setScale(0);
  EnableTouch();
  // Nothing has been finished yet, so there is no part to follow and the first one begins anew.
  if (!partDone) return startAgain();
  // Each case closes the finished part before it builds the next: with Stove done, the cooking is
  // cleared away and the dipping begins.
  switch (*partDone) {
    case Part::FruitsAndSticks: ClosePart_1(); return Create_Part_2();
    case Part::Stove: ClosePart_2(); return Create_Part_3();
    case Part::Dipping: ClosePart_3(); return Create_Part_4();
    case Part::Decoration:
    case Part::Dining: return;
  }
}

}  // namespace tortelane
