#pragma once

#include "levels/common/frame/praise_voice.h"

namespace tortelane::roll_cake {

/// For milestones, whatever else is being said.
inline void Appreciation_Sound_l5() {
  constexpr std::string_view kLines[] = {"ph1_p1_WOW .mp3", "ph5_DELICIOUS .mp3",
                                         "ph4_TERRIFIC .mp3", "ph5_MIND BLOWING .mp3"};
  PraiseVoice::sayOneOf(kLines);
}

}  // namespace tortelane::roll_cake
