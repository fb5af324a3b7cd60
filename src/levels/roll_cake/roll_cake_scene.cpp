/*
 * Plays the parts of the level one after another in a single scene, with partNumber telling which
 * is open. The mixer, dough and oven steps report to Done_btn_Process, which celebrates and, five
 * seconds later, has Close_Lodding_Screen close the part and create the next. openPart sets
 * partNumber before its one-second timer fires, since FirstTime_Start_Sound chooses the voice by
 * it. Serving goes another way: cutting starts the garnish directly, and the garnish ends in
 * startFinale.
 */
#include "levels/roll_cake/roll_cake_scene.h"

#include "levels/roll_cake/baking.h"
#include "levels/roll_cake/cutting.h"
#include "levels/roll_cake/dough.h"
#include "levels/roll_cake/garnish.h"
#include "levels/roll_cake/mixer.h"

namespace tortelane {
namespace {

constexpr SpriteLayout kKitchen{.picture = "RollCakeBG2.png", .at = kCentre, .scale = {1.26f, 1}};
constexpr float kBetweenParts = 5;

}  // namespace

Phase_5_Roll_Cake_View1::Phase_5_Roll_Cake_View1()
    : LevelSceneFrame({.hintLayers = 4, .hintsFirst = true}), background(addSprite(kKitchen)) {
  announceScreen("tortelane : Phase_5_Roll_Cake_View1");
  for (const int turn : {1, 2, 3}) globals.Phase2_SelectedFruits[turn] = turn;
  Create_Part_2();
  fitWideScreen(*this);
}

void Phase_5_Roll_Cake_View1::Create_Part_2() {
  beginStep<roll_cake::Mixer>(chosenFruit, [this] { Done_btn_Process(); });
}

void Phase_5_Roll_Cake_View1::Create_Part_3() {
  openPart(Part::Dough, "RollCakekBG3.png");
  beginStep<roll_cake::Dough>(chosenFruit,
                              [this] { partSwitch.in(1.3f, [this] { Done_btn_Process(); }); });
}

void Phase_5_Roll_Cake_View1::Create_Part_4() {
  openPart(Part::Oven, "RollCakekBG4.png");
  // This wait comes on top of kBetweenParts, so serving opens about 9.3 seconds after the baking
  // reports: 4.3 + 5. For the dough the sum is 6.3.
  beginStep<roll_cake::Baking>([this] { partSwitch.in(4.3f, [this] { Done_btn_Process(); }); });
}

void Phase_5_Roll_Cake_View1::Create_Part_5() {
  openPart(Part::Serving, kKitchen.picture);
  beginStep<roll_cake::Cutting>(chosenFruit, [this](const roll_cake::Pieces& pieces) {
    // Close_Part is not called between the two steps, because the garnish works on the very
    // sprites that the cutting hands over.
    beginStep<roll_cake::Garnish>(pieces, [this] { startFinale(); });
  });
}

void Phase_5_Roll_Cake_View1::openPart(Part part, std::string_view backdrop) {
  partNumber = part;
  background.setPicture(backdrop);
  timers().once("FirstTime_Start_Sound", 1, [this] { FirstTime_Start_Sound(); });
}

void Phase_5_Roll_Cake_View1::FirstTime_Start_Sound() {
  switch (partNumber) {
    // The mixer part is created without openPart, so it has no line here; the case keeps the
    // switch complete.
    case Part::Mixer: break;
    case Part::Dough: instruct("ph5_TIME TO MAKE THE ROLL .mp3"); break;
    case Part::Oven:
      audio().stopAll();
      run(sequence(FxSoundAction::create("ph5_TIME TO BAKE THE ROLL .mp3", 1.72f), delay(0.3f),
                   FxSoundAction::create("ph4_OPEN THE DOOR .mp3", 1.28f)));
      break;
    case Part::Serving: instruct("ph5_CUT THE ROLL IN TO PIECES .mp3"); break;
  }
}

void Phase_5_Roll_Cake_View1::Done_btn_Process() {
  phaseBurst(0.2f);
  partSwitch.in(kBetweenParts, [this] { Close_Lodding_Screen(); });
}

void Phase_5_Roll_Cake_View1::Close_Lodding_Screen() {
  EnableTouch();
  Close_Part();
  switch (partNumber) {
    case Part::Mixer: return Create_Part_3();
    case Part::Dough: return Create_Part_4();
    case Part::Oven: return Create_Part_5();
    case Part::Serving: return;
  }
}

void Phase_5_Roll_Cake_View1::startFinale() {
  audio().stopAll();
  // A tool that is flying back to the panel has a shorter lock of its own, which stands.
  if (touchEnabled()) lockTouch(1);
  finale.start({.voice = "ph5_LOOK THE YUMMY ROLL CAKE IS READY .mp3", .wheelAfter = 2});
}

}  // namespace tortelane
