/*
 * Runs the steps of the scene one after another. The constructor builds the first, and each step's
 * callback leads on: through level_complete(), with a wait and a clearing, or directly, as from
 * unmoulding to garnish, which share one serving table.
 */
#include "levels/jelly/finishing/finishing_scene.h"

#include "levels/jelly/finishing/moulds.h"
#include "levels/jelly/finishing/refrigerator.h"
#include "levels/jelly/finishing/unmoulding.h"
#include "levels/jelly/garnish/garnish.h"

namespace tortelane {
namespace {

constexpr LevelFinale::Plan kFinale{
    .voice = "Ph7_p6_VERY GOOD THE JELLY IS READY NOW .mp3",
    .wheelAfter = 1,
    .entry = LevelFinale::WheelEntry::Appears,
};

}  // namespace

Ph7_p4_Jelly_View::Ph7_p4_Jelly_View() : LevelSceneFrame({.settingsZ = 100000, .hintLayers = 3}) {
  announceScreen("tortelane : Ph7_p4_Jelly_View");
  Part4_bg();
  fitWideScreen(*this);
}

void Ph7_p4_Jelly_View::Part4_bg() {
  // The callback comes as the second pour begins, and the 5 s let it run out.
  beginStep<jelly::Moulds>([this] { level_complete(5, &Ph7_p4_Jelly_View::part5_bg); });
}

void Ph7_p4_Jelly_View::part5_bg() {
  beginStep<jelly::Refrigerator>([this] { level_complete(2, &Ph7_p4_Jelly_View::part6_bg); });
}

void Ph7_p4_Jelly_View::part6_bg() {
  beginStep<jelly::Unmoulding>(table.emplace(*this), [this] { garnish(); });
}

void Ph7_p4_Jelly_View::garnish() {
  beginStep<jelly::Garnish>(*table, [this] {
    hideAllHints();
    Touch_off();
    finale.start(kFinale);
  });
}

void Ph7_p4_Jelly_View::level_complete(float wait, PartBuilder next) {
  partSwitch.in(wait, [this, next] {
    // The old part goes before the next one adds its own sprites.
    Close_Part();
    (this->*next)();
  });
}

}  // namespace tortelane
