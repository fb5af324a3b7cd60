/*
 * Turns presses of the juicer's switch into on and off, going by whether the mixer is running.
 * Each press first clears the pending prompts, then queues its own. The second press also reports
 * to the scene, which moves on.
 */
#include "levels/jelly/juicer/blending.h"

namespace tortelane::jelly {
namespace {

constexpr Arrow kPressSwitch{{401, 314}, 305.39f, BobUpLeft};

}  // namespace

Blending::Blending(LevelSceneFrame& scene, Bench& bench, Callback switchedOff)
    : KitchenStep(scene), bench(bench), juicer(bench.juicer), switchedOff(std::move(switchedOff)) {
  juicer.arm();
  scene.pointAt(kPressSwitch, 2);
  scene.timers().once("switch_on_mixture", 2.1f, [this] { switch_on_mixture(); });
}

void Blending::onTouchesBegan() {
  if (!juicer.switchPressed()) return;
  // First, so that it spares the sounds which the press itself queues.
  bench.interrupt();
  juicer.mixerRunning() ? switchOff() : switchOn();
}

void Blending::switchOn() {
  juicer.switchOn(globals.Ph_5_7_SelectedFruits);
  // Read after switchOn, so that the shared id is that of the run just started.
  globals.mixture_run = juicer.runSoundId;
  bench.blendJarContents();
  audio().stop(switchVoiceId);
  scene.pointAt(kPressSwitch, 2);
  bench.prompt(2, "Ph2_SWITCH IT OFF.mp3", 1.15f);
}

void Blending::switchOff() {
  juicer.switchOff();
  juicer.jarTop.run(sequence(showSelf(), delay(2), hideSelf()));
  // Speaks from 4.5 to 5.75 s, across the scene's burst at 5 s.
  bench.prompt(4.5f, "Ph2_GREAT JOB .mp3", 1.25f);
  switchedOff();
}

}  // namespace tortelane::jelly
