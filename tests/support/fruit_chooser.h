#pragma once

#include "support/journey.h"

/// The moves of the fruit chooser, which opens both the roll cake and the jelly.
namespace tortelane::fruit_chooser {

/// Lifts fruit 1 to 5 from the panel onto the board, and lets it settle.
void dropFruit(Player& player, int fruit);
/// Takes the knife to the piece of that picture, and waits until the knife is back.
void cut(Player& player, std::string_view piece);
/// From the level's start until the recipe's kitchen is there. Returns when that scene began.
double chooseAndQuarter(Player& player, int fruit);

}  // namespace tortelane::fruit_chooser
