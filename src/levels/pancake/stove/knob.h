#pragma once

#include <vector>

#include "levels/pancake/step.h"

namespace tortelane::pancake {

/// A tap on the knob lights the stove, which burns until the scene is over.
class Knob : public Step {
 public:
  explicit Knob(Kitchen& kitchen);

  void onTouchesBegan() override;

 private:
  Sprite& knob;
  std::vector<Sprite*> flames;
};

}  // namespace tortelane::pancake
