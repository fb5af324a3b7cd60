#pragma once

#include "levels/jelly/juicer/ingredient.h"

namespace tortelane::jelly {

/// The milk carton opens the lid and pours by itself.
class Milk : public Ingredient {
 public:
  Milk(LevelSceneFrame& scene, Bench& bench, Callback added);

 private:
  void pick() override;
  bool overJar() const override;
  void pour() override;
  static void milk_pour_sound();
  static void stop_juicepour_sound() { audio().stop(globals.mixture_run); }

  Sprite& milkPourFrames;
  Sprite& milkTop;
  ProgressBar& milkFill;
  bool milkVoiceSaid = false;
};

}  // namespace tortelane::jelly
