#pragma once

#include <fmt/core.h>

#include "support/journey.h"

namespace tortelane {

/// Plays the batter bowl of the donut or the cupcake, up to the fifth stir.
void mixBatterInBowl(Player& player, std::string_view recipe);
/// Works their syringe, wherever it stands.
void tapPlunger(Player& player);

}  // namespace tortelane
