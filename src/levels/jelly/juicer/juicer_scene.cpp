/*
 * Runs the juicer scene as a chain of steps: jug, milk, sugar, blending. Each step receives a
 * callback that begins the next one, so the order is set here alone. All of them work on the one
 * bench, which keeps the juicer and the jar's contents from step to step.
 */
#include "levels/jelly/juicer/juicer_scene.h"

#include "levels/jelly/juicer/blending.h"
#include "levels/jelly/juicer/empty_jug.h"
#include "levels/jelly/juicer/milk.h"
#include "levels/jelly/juicer/sugar_bag.h"
#include "levels/jelly/stove/stove_scene.h"

namespace tortelane {
namespace {

// The plate and its fruit share the kI5_Width shift, which keeps them together.
constexpr SpriteLayout kDecor[] = {
    {"ph1_p1_BG.png", kCentre},
    {"ph1_p1_BGtable.png", {512, 377}},
    {"Ph2_p2_Fruitplate.png", {863 + kI5_Width, 461}},
    {"Ph2_p2_Watermelon.png", {908 + kI5_Width, 509}},
    {"Ph2_p2_Orange.png", {834 + kI5_Width, 491}},
    {"Ph7_p2_Purple-Raspberry.png", {797 + kI5_Width, 478}},
    {"Ph2_p2_Strawberry-1.png", {836 + kI5_Width, 468}},
    {"Ph2_p2_Strawberry-2.png", {860 + kI5_Width, 468}},
};

}  // namespace

Phase_7_Jelly_View::Phase_7_Jelly_View() : LevelSceneFrame({.settingsZ = 10000000}) {
  announceScreen("tortelane : Phase_7_Jelly_View");
  Set_Bg();
  // Creates the bench, so it must come before the first step, which dereferences it.
  Set_juicer();
  beginStep<jelly::EmptyJug>(*bench, [this] { addMilk(); });
  fitWideScreen(*this);
}

void Phase_7_Jelly_View::Set_Bg() {
  for (const SpriteLayout& decor : kDecor) addSprite(decor);
}

void Phase_7_Jelly_View::addMilk() {
  beginStep<jelly::Milk>(*bench, [this] { addSugar(); });
}

void Phase_7_Jelly_View::addSugar() {
  beginStep<jelly::SugarBag>(*bench, [this] { blend(); });
}

void Phase_7_Jelly_View::blend() {
  beginStep<jelly::Blending>(*bench, [this] { partSwitch.in(5, [this] { level_complete(); }); });
}

void Phase_7_Jelly_View::level_complete() {
  phaseBurst(0);
  partSwitch.toScene(2, Phase7_P3_Jelly_View::createScene);
}

}  // namespace tortelane
