#pragma once

#include <fmt/core.h>

#include "support/journey.h"

/// The paged panel of syrups and shakers with which most recipes end.
namespace tortelane {

constexpr std::string_view kNextPage = "Setting_next.png";
constexpr std::string_view kPreviousPage = "Setting_prev.png";

/// Seconds until a turned page takes touches: the donut's and the fruit candy's, and the others'.
constexpr double kQuickTurn = 1.2;
constexpr double kSlowTurn = 2.1;

inline void turnPage(Player& player, std::string_view button, double seconds = kSlowTurn) {
  player.tap(button);
  player.wait(seconds);
}

inline std::string syrupOnPanel(int n) { return fmt::format("Ph3_p4_Syrup_On-panel_{}.png", n); }
inline std::string shakerOnPanel(int n) {
  return fmt::format("Ph3_p4_Decoration_On-panel_{}.png", n);
}

}  // namespace tortelane
