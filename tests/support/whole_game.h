#pragma once

#include <functional>

#include "drive/player.h"

namespace tortelane {

constexpr int kRecipes = 9;

/// From a map that takes touches: one level, 1 to 10, by touch, and back to such a map. The events
/// are that level's alone.
void playLevel(Player& player, int level);
/// All ten in map order, calling `afterEach` with the level's number.
void playAllLevels(Player& player, const std::function<void(int)>& afterEach = {});

}  // namespace tortelane
