/*
 * Keeps the queue of steps for a pancake scene and the rewards that go with them. A scene hands
 * over its steps once through cookInOrder; after that, each finished step calls nextStep, which
 * begins the one in front or, when none is left, schedules the closing callback. Bursts and spoken
 * praise run on timers beside the queue and do not hold it up.
 */
#include "levels/pancake/kitchen.h"

#include "levels/pancake/step.h"

namespace tortelane::pancake {
namespace {

/// The last one only cuts the praise before it short.
constexpr std::string_view kPraise[] = {"very good .mp3", "wonderful .mp3", "wow .mp3",
                                        "wow i love it .mp3", ""};
constexpr float kBackdropStretch = 1.3f;

}  // namespace

Kitchen::Kitchen(const Overlays& overlays, Table table)
    : LevelSceneFrame(overlays), prompts(add<Prompts>(0)) {
  arrowHint().hintRing.setTint(kWhite);
  addBackdrop("pancake_iPad.png", kCentre);
  if (table == Table::Clothed) addBackdrop("pancake_Front_Table.png", {512, 140});
  fitWideScreen(*this);
}

void Kitchen::addBackdrop(std::string_view picture, Vec2 at, int z) {
  fitWideScreen(addSprite({picture, at, z}), kBackdropStretch);
}

// Only pointers are kept, so the steps have to live as long as the queue may reach them; the
// scenes hold them as members.
void Kitchen::cookInOrder(std::deque<Step*> steps, float firstHintAfter, Callback done) {
  stepsToCome = std::move(steps);
  whenDone = std::move(done);
  nextStep(firstHintAfter);
}

void Kitchen::nextStep(float wait) {
  if (stepsToCome.empty()) {
    // With no current step, isCurrent is false for every step while the closing callback waits.
    currentStep = nullptr;
    return partSwitch.in(wait, whenDone);
  }
  Step& step = *stepsToCome.front();
  stepsToCome.pop_front();
  // The step becomes current before it begins, so isCurrent already holds for it inside begin.
  currentStep = &step;
  step.begin(wait);
}

void Kitchen::praiseAfter(float wait) {
  timers().once("Appreciation_Sound", wait, [this] { Appreciation_Sound(); });
}

void Kitchen::reward(Vec2 at, float wait) {
  toolBurst(at, wait);
  praiseAfter(wait);
}

void Kitchen::Appreciation_Sound() {
  // When the coin says no, nothing is touched, and praise that is still being spoken runs on to
  // its end.
  if (!dice().coin()) return;
  audio().stop(praiseId);
  const std::string_view line = dice().oneOf(kPraise);
  if (!line.empty()) praiseId = audio().play(line);
}

}  // namespace tortelane::pancake
