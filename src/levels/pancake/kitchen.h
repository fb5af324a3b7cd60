#pragma once

#include <deque>

#include "levels/common/frame/level_scene_frame.h"
#include "levels/pancake/prompts.h"

namespace tortelane::pancake {

class Step;

/// What the four pancake scenes share: the room, the voices, and a row of steps that are all laid
/// out from the start and take the touches in turn. It never gates touches.
class Kitchen : public LevelSceneFrame {
 public:
  /// Ends the current step. The next takes touches at once, and asks for them after `wait`.
  void nextStep(float wait);
  bool isCurrent(const KitchenStep& step) const { return currentStep == &step; }

  void praiseAfter(float wait);
  /// A burst and, with luck, praise.
  void reward(Vec2 at, float wait);

  /// With three pancakes to choose from, each has an arrow of its own.
  HintAnimation& slotHint(std::size_t pancake) const { return hint(1 + static_cast<int>(pancake)); }

  Prompts& prompts;

 protected:
  enum class Table { Bare, Clothed };
  static constexpr int kWithSlotHints = 4;

  Kitchen(const Overlays& overlays, Table table);

  /// Adds a picture that spans the wide screen.
  void addBackdrop(std::string_view picture, Vec2 at, int z = 0);
  static void playLevelMusic() { audio().playMusic("LEVEL  MUSIC.mp3"); }

  /// Begins the first step. `done` comes in place of a step after the last.
  void cookInOrder(std::deque<Step*> steps, float firstHintAfter, Callback done = {});

 private:
  void Appreciation_Sound();

  std::deque<Step*> stepsToCome;
  Callback whenDone;
  EffectId praiseId = 0;
};

}  // namespace tortelane::pancake
