/*
 * Speaks gated praise only while voiceFree is set. Speaking or keepQuiet clears the flag, and a
 * timer sets it again.
 */
#include "levels/common/frame/praise_voice.h"

namespace tortelane {

void PraiseVoice::appritiationSound() {
  // A lost coin toss leaves the gate as it was.
  if (dice().coin()) sayIfFree(dice().oneOf(lines), 1.5f);
}

bool PraiseVoice::sayIfFree(std::string_view voice, float seconds) {
  if (!voiceFree) return false;
  audio().play(voice);
  keepQuiet(seconds);
  return true;
}

void PraiseVoice::keepQuiet(float seconds) {
  voiceFree = false;
  timers().once("setTrueAppritiationSound", seconds, [this] { setTrueAppritiationSound(); });
}

}  // namespace tortelane
