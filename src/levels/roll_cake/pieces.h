#pragma once

#include <array>

#include "kit/prelude.h"

namespace tortelane::roll_cake {

/// The cut roll: its left, centre and right piece.
using Pieces = std::array<Sprite*, 3>;

}  // namespace tortelane::roll_cake
