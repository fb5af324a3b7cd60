/*
 * Chains the decorating of the smoothie by handing each step a callback that begins the next:
 * glass, pouring, cream, garnish. The glass is built only once its number has been chosen, and the
 * later steps borrow that one object. The last callback drops the current step, turns touch off
 * and starts the finale.
 */
#include "levels/smoothie/decoration_scene.h"

#include "levels/smoothie/decoration/cream_cones.h"
#include "levels/smoothie/decoration/garnish.h"
#include "levels/smoothie/decoration/glass_choice.h"
#include "levels/smoothie/decoration/pouring.h"

namespace tortelane {

Phase2_Smoothie_Decoration_View::Phase2_Smoothie_Decoration_View()
    : LevelSceneFrame({}), counter(*this) {
  announceScreen("tortelane : Phase2_Smoothie_Decoration_View");
  beginStep<smoothie::GlassChoice>(counter, [this](int chosenGlass) { pourInto(chosenGlass); });
  addDoneButton("Serve.png", 4,
                [this] { timers().once("openDinning", 1, [this] { openDinning(); }); });
  fitWideScreen(*this);
}

void Phase2_Smoothie_Decoration_View::onTouchesEnded() {
  settingPanel.ShowSettingPanel();
  LevelSceneFrame::onTouchesEnded();
}

void Phase2_Smoothie_Decoration_View::pourInto(int chosenGlass) {
  // Filled before the step below is begun, since that one dereferences the optional.
  glass.emplace(counter.glassLayer, chosenGlass);
  // The cream waits 5 after the pouring has called back.
  beginStep<smoothie::Pouring>(*glass, [this] { partSwitch.in(5, [this] { Show_toolPanel(); }); });
}

void Phase2_Smoothie_Decoration_View::Show_toolPanel() {
  beginStep<smoothie::CreamCones>(counter, *glass, [this] { Decoration_Panel(); });
}

void Phase2_Smoothie_Decoration_View::Decoration_Panel() {
  beginStep<smoothie::Garnish>(counter, *glass, [this] { finish(); });
}

void Phase2_Smoothie_Decoration_View::finish() {
  currentStep = nullptr;
  DisableTouch();
  // The finger may still be down, and its lifting will not be heard.
  settingPanel.ShowSettingPanel();
  arrowHint().HideHint();
  finale.start({.starsAfter = 1, .wheelAfter = 1});
}

}  // namespace tortelane
