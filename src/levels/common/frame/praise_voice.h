#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/prelude.h"

namespace tortelane {

/// Praise for a good step, which keeps quiet half the time and never talks over itself.
class PraiseVoice : public Node {
 public:
  using Lines = std::span<const std::string_view>;

  /// The gated praise.
  void appritiationSound();
  /// Says one of the lines, whatever the gate says.
  static void sayOneOf(Lines choices) { audio().play(dice().oneOf(choices)); }
  /// Says a line only if the gate is open, and closes it for a while. Returns whether it did.
  bool sayIfFree(std::string_view voice, float seconds);
  /// Closes the gate for a while, for a line that is said some other way.
  void keepQuiet(float seconds);
  void setTrueAppritiationSound() { voiceFree = true; }

  bool voiceFree = true;
  /// What the gated praise chooses from.
  std::vector<std::string> lines{"ph6_LOVELY .mp3", "ph6_SO NICE .mp3",
                                 "ph6_THAT'S MY FAVORITE .mp3", "ph6_WELL DONE .mp3"};
};

}  // namespace tortelane
