#pragma once

#include "kit/prelude.h"

namespace tortelane::jelly {

/// Whatever is carried over this point pours into the pot.
constexpr Vec2 kOverPot{501, 454};

}  // namespace tortelane::jelly
