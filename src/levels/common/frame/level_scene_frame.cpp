/*
 * Gives a recipe scene its shared overlays and passes touches and frame updates to whichever step
 * is current. With no current step, input goes no further than the done button and updates do
 * nothing. Touch is closed while sprites fly home and opened again by one named timer, so the lock
 * times here must outlast the moves they cover. Delayed hints and lines run as actions of the
 * scene, whereas the touch timer does not.
 */
#include "levels/common/frame/level_scene_frame.h"

#include <utility>

namespace tortelane {
namespace {

constexpr Vec2 kDoneButton{kI5_Width + 975, 723};

}  // namespace

// The settings panel has to be built before the part switch and the finale, which both take a
// reference to it, so the member order in the class matters.
LevelSceneFrame::LevelSceneFrame(const Overlays& overlays)
    : particleSetup(add<ParticleSetup>(overlays.particlesZ)),
      settingPanel(add<SettingPanel>(overlays.settingsZ)),
      praise(add<PraiseVoice>(0)),
      partSwitch(add<PartSwitch>(0, settingPanel)),
      finale(add<LevelFinale>(0, settingPanel)) {
  for (int i = 0; i < overlays.hintLayers; ++i) {
    hints.push_back(&add<HintAnimation>(overlays.hintsZ));
    hints.back()->hintRing.setTint(kRed);
  }
  // Attaching the two overlays again puts them after the hint layers, so at equal z they draw on
  // top of the hints.
  if (overlays.hintsFirst) {
    particleSetup.reparent(*this, overlays.particlesZ);
    settingPanel.reparent(*this, overlays.settingsZ);
  }
  setUpdating(true);
}

void LevelSceneFrame::lockTouch(float seconds) {
  DisableTouch();
  openTouchAfter(seconds);
}

void LevelSceneFrame::openTouchAfter(float seconds) {
  timers().once("Touch_On", seconds, [this] { Touch_On(); });
}

void LevelSceneFrame::pointAt(const Arrow& arrow, float wait) {
  after(wait, [this, arrow] { pointAt(arrow); });
}

// The condition is evaluated after the wait, so whatever it captures must still be alive by then.
void LevelSceneFrame::pointAtIf(const Arrow& arrow, float wait, std::function<bool()> stillWanted) {
  after(wait, [this, arrow, stillWanted = std::move(stillWanted)] {
    if (stillWanted()) pointAt(arrow);
  });
}

void LevelSceneFrame::hideAllHints() const {
  for (HintAnimation* layer : hints) layer->HideHint();
}

EffectId LevelSceneFrame::instruct(std::string_view voice) {
  audio().stopAll();
  return audio().play(voice);
}

void LevelSceneFrame::sayAfter(float wait, std::string_view voice, float seconds) {
  run(sequence(delay(wait), FxSoundAction::create(voice, seconds)));
}

void LevelSceneFrame::tapSound() const {
  settingPanel.HideSettingPanel();
  audio().play("tap button.mp3");
}

void LevelSceneFrame::fun_scal_in_out(Node& tool, float pause) {
  tool.run(forever(sequence(delay(pause), scaleThrough(0.3f, {0.94f, 1}))));
}

void LevelSceneFrame::Rotate_Sprite(Node& prop, float wait) {
  prop.run(
      sequence(delay(wait), rotateThrough(0.3f, {3.5f, -3.5f}), rotateThrough(0.4f, {2.5f, 0})));
}

void LevelSceneFrame::Touch_End_MovingSprite(Node& tool, Vec2 home) {
  // The slide takes 0.2 seconds, so the tool is home before the gate opens at 0.3.
  lockTouch(0.3f);
  tool.run(sequence(moveTo(0.2f, home), FxZorderLocal::create(1)));
}

// With 0.2 seconds, the copy lands and parks at 0.2, the item is full size at 0.4, and touch opens
// at 0.4. Earlier actions are stopped first so that they cannot pull against these.
void LevelSceneFrame::releaseTool(Node& item, Node& held, Vec2 home, float seconds) {
  held.stopActions();
  held.run(sequence(moveTo(seconds, home), parkSelf()));
  item.stopActions();
  item.run(sequence(delay(seconds), scaleTo(0.2f, 1)));
  lockTouch(seconds + 0.2f);
}

void LevelSceneFrame::Close_Part() {
  // The pointer is cleared before the step closes, so no further touch or update reaches it. The
  // step itself stays alive in `steps`, which owns it.
  if (KitchenStep* step = std::exchange(currentStep, nullptr)) step->Close_Part();
}

bool LevelSceneFrame::onTouchesBegan() {
  if (currentStep) currentStep->onTouchesBegan();
  if (doneButton && !donePressed && doneButton->holds(touchPoint)) pressDoneButton();
  return true;
}

void LevelSceneFrame::onTouchesMoved() {
  if (currentStep) currentStep->onTouchesMoved();
}

void LevelSceneFrame::onTouchesEnded() {
  if (currentStep) currentStep->onTouchesEnded();
}

void LevelSceneFrame::update(float seconds) {
  if (currentStep) currentStep->update(seconds);
}

void LevelSceneFrame::addDoneButton(std::string_view picture, int z, Callback pressed) {
  doneButton = &addSprite({.picture = picture, .at = kDoneButton, .z = z, .scale = 0});
  onDone = std::move(pressed);
}

void LevelSceneFrame::pressDoneButton() {
  TapSound();
  doneButton->stopActions();
  FxEffects::BouncingJelly_Circle(*doneButton, 0.2f, 0);
  // Closed before the callback runs, so a touch lock made by the callback is not undone here.
  DisableTouch();
  onDone();
}

}  // namespace tortelane
