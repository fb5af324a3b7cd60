/*
 * Chains the donut's four steps inside one scene. Each of the first three reports through a
 * callback that asks `partSwitch` for the change after a delay, and the last one starts the
 * finale. Only the frying count and a pointer to the decoration step are kept here between calls.
 */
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

}  // namespace

Phase_1_Donut_View::Phase_1_Donut_View() : FourPartScene("tortelane : Phase_1_Donut_View") {
  start();
}

void Phase_1_Donut_View::Setup_Background() {
  beginStep<BatterBowl>(donut::kBatter, [this] {
    partSwitch.in(1.4f, [this] {
      lockTouch(1.4f);
      Full_screen_Particle(1);
    });
  });
}

void Phase_1_Donut_View::Setup_Background_Part2() {
  worktop.background.setPicture(Worktop::kKitchen);
  beginStep<donut::DonutMachine>([this] {
    partSwitch.in(1, [this] {
      lockTouch(1.1f);
      Full_screen_Particle(0.8f);
    });
  });
}

void Phase_1_Donut_View::Setup_Background_Part3() {
  worktop.background.setPicture("DonutFryBG.png");
  beginStep<donut::Frying>([this](int fried) {
    // Kept in the scene because part 4 is built later and chooses the donut's picture by it.
    fryCount = fried;
    phaseBurst(1);
    partSwitch.in(5, [this] { Open_Lodding_Screen1(); });
  });
}

void Phase_1_Donut_View::Setup_Background_Part4() {
  worktop.background.setPicture(Worktop::kKitchen);
  // The cloth and knives belong to the worktop that the parts share, so they are moved here and
  // not added anew.
  worktop.cloth.setPosition({851, 375});
  worktop.cloth.setMirrored(false);
  worktop.knives[0]->setPosition({874, 375});
  worktop.knives[1]->setPosition({812, 378});
  // Null until this point, so `serve` must not be called before part 4 has begun.
  decoration = &beginStep<donut::Decoration>(
      fryCount, [this] { finale.start({.voice = "ph1_p1_HEY THE DONUTS ARE READY .mp3"}); });
}

void Phase_1_Donut_View::FirstTime_Start_Sound(Part part) {
  // The part's number is the index, so the voices must stay in the order of `Part`, and only the
  // four cooking parts have one.
  instruct(kOpeningVoices[static_cast<int>(part)]);
}

void Phase_1_Donut_View::serve() { decoration->serve(); }

}  // namespace tortelane
