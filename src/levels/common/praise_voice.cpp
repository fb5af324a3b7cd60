/*
 * Plays a spoken praise on a coin toss, and refuses a new one while `voiceFree` is still false
 * from the last.
 */
#include "levels/common/praise_voice.h"

namespace tortelane {

void PraiseVoice::appritiationSound() {
  if (dice().coin()) sayIfFree(dice().oneOf(lines), 1.5f);
}

bool PraiseVoice::sayIfFree(std::string_view voice, float seconds) {
  if (!voiceFree) return false;
  audio().play(voice);
  voiceFree = false;
  timers().once("setTrueAppritiationSound", seconds, [this] { setTrueAppritiationSound(); });
  return true;
}

}  // namespace tortelane
