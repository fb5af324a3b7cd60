#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "drive/player.h"

/// The stretches of the game that every level's tests share, all played by touch.
namespace tortelane {

/// Two frames at the slowest rate we test: how far apart two moments may be and count as the same.
constexpr double kMoment = 0.07;

constexpr std::string_view kHomeButton = "Setting_menu.png";
constexpr std::string_view kBobbingArrow = "img_arrow_hint.png";

/// From the splash to a map that takes touches.
void openMap(Player& player);
/// Taps a level's marker on a map that takes touches, and returns when the level's scene begins,
/// at the start of its fade.
double enterLevel(Player& player, int level);
/// The same, and waits until the fade is over. Returns when the scene began.
double chooseLevel(Player& player, int level);
/// Both of those.
double openLevel(Player& player, int level);

/// Waits for the prize wheel, spins it, and waits until the map takes touches again.
void spinWheelToMap(Player& player);
/// The marker on which the map's pin stands, or 0.
int markerUnderPin(const Player& player);
/// All of the above at the end of a recipe; expects one wheel, the pin on the next marker, no loop
/// left playing and no missing asset.
void expectWheelThenNextMarker(Player& player, int level);
/// Taps the home button; expects the map, and silence but for the button's own sound.
void expectHomeLeavesQuietly(Player& player);

/// Whether a bobbing arrow stands at that point of the scene, give or take its bob.
bool seesArrowAt(const Player& player, Vec2 point);
/// Over one bob of the upright bobbing arrow, the least distance from its tip to the box of that
/// picture in view.
float arrowTipGap(Player& player, std::string_view picture);
std::vector<std::string> missingAssets(const Player& player);

/// With TORTELANE_SHOTS set to a folder, saves a screenshot there under that name.
void snapshot(Player& player, std::string_view name);
/// Waits, and then does that.
void watch(Player& player, double seconds, std::string_view name);

void PrintTo(Vec2 point, std::ostream* out);

MATCHER_P2(IsNear, point, distance, "") { return (arg - point).length() <= distance; }
inline auto IsAt(Vec2 point, float distance = 0.5f) { return IsNear(point, distance); }

}  // namespace tortelane
