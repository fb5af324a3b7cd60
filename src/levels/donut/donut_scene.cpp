#include "levels/donut/donut_scene.h"

#include "levels/donut/batter.h"
#include "levels/donut/decoration.h"
#include "levels/donut/donut_machine.h"
#include "levels/donut/frying.h"

namespace tortelane {
namespace {

constexpr std::string_view kOpeningVoices[] = {
    "ph1_p1_TIME TO MAKE YUMMY DONUT.mp3",
    "ph1_p1_TAKE THE BATTER AND POUR IT IN TO THE MOULD .mp3",
    "ph1_p1_TIME TO FRY THE DONUTS .mp3",
    "ph1_p1_POUR YOUR FAVORITE SYRUP .mp3",
};

constexpr float kBetweenParts = 5;

}  // namespace

Phase_1_Donut_View::Phase_1_Donut_View() : LevelSceneFrame({.hintLayers = 5}), worktop(*this) {
  announceScreen("tortelane : Phase_1_Donut_View");
  Setup_Background();
  addDoneButton("done.png", 10, [this] { finishEarly(); });
  fitWideScreen(*this);
}

void Phase_1_Donut_View::Setup_Background() {
  openPart(Part::Batter);
  beginStep<BatterBowl>(donut::kBatter,
                        [this] { partSwitch.in(1.4f, [this] { Full_screen_Particle(1.4f, 1); }); });
}

void Phase_1_Donut_View::Setup_Background_Part2() {
  openPart(Part::Syringe);
  worktop.background.setPicture(Worktop::kKitchen);
  beginStep<donut::DonutMachine>(
      [this] { partSwitch.in(1, [this] { Full_screen_Particle(1.1f, 0.8f); }); });
}

void Phase_1_Donut_View::Setup_Background_Part3() {
  openPart(Part::Frying);
  worktop.background.setPicture("DonutFryBG.png");
  beginStep<donut::Frying>([this](int fried) {
    fryCount = fried;
    phaseBurst(1);
    partSwitch.in(5, [this] { Open_Lodding_Screen1(); });
  });
}

void Phase_1_Donut_View::Setup_Background_Part4() {
  openPart(Part::Decoration);
  worktop.background.setPicture(Worktop::kKitchen);
  worktop.cloth.setPosition({851, 375});
  worktop.cloth.setMirrored(false);
  worktop.knives[0]->setPosition({874, 375});
  worktop.knives[1]->setPosition({812, 378});
  decoration = &beginStep<donut::Decoration>(
      fryCount, [this] { finale.start({.voice = "ph1_p1_HEY THE DONUTS ARE READY .mp3"}); });
}

void Phase_1_Donut_View::openPart(Part part) {
  currentPart = part;
  timers().once("FirstTime_Start_Sound", 1, [this] { FirstTime_Start_Sound(); });
}

void Phase_1_Donut_View::FirstTime_Start_Sound() {
  if (currentPart != Part::Dining) instruct(kOpeningVoices[static_cast<int>(currentPart)]);
}

void Phase_1_Donut_View::Full_screen_Particle(float lock, float burstAfter) {
  lockTouch(lock);
  phaseBurst(burstAfter);
  Close_Part();
  partSwitch.in(kBetweenParts, [this] { Close_Lodding_Screen(); });
}

void Phase_1_Donut_View::Open_Lodding_Screen1() {
  Close_Part();
  DisableTouch();
  partSwitch.in(kBetweenParts, [this] { Close_Lodding_Screen(); });
}

void Phase_1_Donut_View::Close_Lodding_Screen() {
  openTouchAfter(0.9f);
  switch (currentPart) {
    case Part::Batter: return Setup_Background_Part2();
    case Part::Syringe: return Setup_Background_Part3();
    case Part::Frying: return Setup_Background_Part4();
    case Part::Decoration:
    case Part::Dining: return;
  }
}

}  // namespace tortelane
