#pragma once

#include <vector>

#include "levels/common/appliances/large_juicer.h"

namespace tortelane::jelly {

/// What the steps of the juicer scene share: the juicer, what is in its jar, and prompts that give
/// way to the child's next move.
class Bench {
 public:
  static constexpr Vec2 kJugHome{133, 329};
  /// Of whatever is in the jar, or on its way there.
  static constexpr int kJarZ = 3;

  explicit Bench(LevelSceneFrame& scene);

  /// Adds something to those that vanish when the motor starts.
  template <typename T>
  T& putInJar(T& ingredient) {
    jarContents.push_back(&ingredient);
    return ingredient;
  }
  void blendJarContents() const;

  /// Plays a sound for at most `seconds`, after `wait`, unless it is interrupted.
  void prompt(float wait, std::string_view sound, float seconds);
  /// Cancels the hints and prompts that are still to come, and cuts off the one that is playing.
  void interrupt() const;

  LargeJuicer juicer;

 private:
  LevelSceneFrame& scene;
  std::vector<Node*> jarContents;
  EffectId promptId = 0;
};

}  // namespace tortelane::jelly
