#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levels/common/frame/kitchen_step.h"
#include "levels/common/frame/level_finale.h"
#include "levels/common/frame/part_switch.h"
#include "levels/common/frame/praise_voice.h"

namespace tortelane {

/// What every recipe scene stands on: the overlays, the touch gate, the voices and the ways on. It
/// hands each touch to the current KitchenStep, and ignores the back key.
class LevelSceneFrame : public Screen {
 public:
  /// The layers over the kitchen. Of equal z they draw in this order, unless `hintsFirst`.
  struct Overlays {
    int particlesZ = 100;
    int settingsZ = 100;
    int hintsZ = 100;
    int hintLayers = 1;
    bool hintsFirst = false;
  };

  /// Closes the touch gate and opens it again after a while. The latest lock wins.
  void lockTouch(float seconds);
  /// Opens it after a while, whatever it is now, in place of any opening still to come.
  void openTouchAfter(float seconds);
  virtual void Touch_On() { EnableTouch(); }
  void Touch_off() { DisableTouch(); }
  void EnabledKeyBack() { EnableKeyBack(); }

  /// Hint layer 0, 1, ...
  HintAnimation& hint(int layer) const { return *hints.at(layer); }
  /// The first hint layer, which carries almost every arrow.
  HintAnimation& arrowHint() const { return hint(0); }
  void pointAt(const Arrow& arrow) const { arrowHint().ShowArrowHint(arrow); }
  /// As an action of the scene, which stopActions() cancels.
  void pointAt(const Arrow& arrow, float wait);
  /// The same, if it is still wanted by then: a quick child may have moved on, and a late arrow
  /// would take the place of the one she needs.
  void pointAtIf(const Arrow& arrow, float wait, std::function<bool()> stillWanted);
  void hideAllHints() const;
  void Hand_Blink_Part1(Vec2 at, float count) const {
    arrowHint().BlinkHint(at, static_cast<int>(count));
  }

  /// The small burst where a tool has done its job.
  void toolBurst(Vec2 at, float wait) const { particleSetup.ResetParticle(false, at, wait); }
  /// The big burst for a finished part.
  void phaseBurst(float wait) const { particleSetup.ResetParticle(true, kCentre, wait); }

  /// Silences everything else, so that an instruction is heard.
  static EffectId instruct(std::string_view voice);
  /// Says a line for at most `seconds`, after `wait`, as an action of the scene.
  void sayAfter(float wait, std::string_view voice, float seconds);
  /// A tool is picked up: the home button hides, and the tap sounds.
  void tapSound() const;
  static void Tap_Sound() { TapSound(); }

  /// The endless pulse of the tool that is due next.
  static void fun_scal_in_out(Node& tool, float pause = 0.5f);
  /// The wobble of a tapped prop.
  static void Rotate_Sprite(Node& prop, float wait = 0);
  /// Slides a dropped tool home.
  void Touch_End_MovingSprite(Node& tool, Vec2 home);
  /// Flies a held copy back to its item on the panel, where the item then grows again.
  void releaseTool(Node& item, Node& held, Vec2 home, float seconds);

  ParticleSetup& particleSetup;
  SettingPanel& settingPanel;
  PraiseVoice& praise;
  PartSwitch& partSwitch;
  LevelFinale& finale;

 protected:
  explicit LevelSceneFrame(const Overlays& overlays);

  /// Makes a step, from this scene and the arguments, and hands it the touches from now on.
  template <typename Step, typename... Arguments>
  Step& beginStep(Arguments&&... arguments) {
    auto step = std::make_unique<Step>(*this, std::forward<Arguments>(arguments)...);
    Step& begun = *step;
    currentStep = steps.emplace_back(std::move(step)).get();
    return begun;
  }
  /// Parks the current step's sprites. Until the next step begins, touches find nothing.
  void Close_Part();

  /// The finish button of the dining path. It has no size, so no touch ever reaches `pressed`.
  void addDoneButton(std::string_view picture, int z, Callback pressed);

  bool onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void update(float seconds) override;

  KitchenStep* currentStep = nullptr;
  Sprite* doneButton = nullptr;
  /// The dining path has begun, and the button takes no second press.
  bool donePressed = false;

 private:
  void pressDoneButton();

  std::vector<HintAnimation*> hints;
  std::vector<std::unique_ptr<KitchenStep>> steps;
  Callback onDone;
};

}  // namespace tortelane
