#pragma once

#include <vector>

#include "support/journey.h"

namespace tortelane {

/// Starts each test inside a level, reached from the splash by touch, and tells when things
/// happened there. Asking for something that never did fails the test.
template <int Level>
class LevelTest : public testing::Test {
 protected:
  explicit LevelTest(const Player::Options& options = {}) : player(options) {}

  std::vector<double> startsOf(std::string_view file) const {
    std::vector<double> times;
    for (const Event& start : player.eventsOf(Event::Type::Sound, file)) times.push_back(start.t);
    return times;
  }
  /// When a sound started for the first time, the second, ...
  double heard(std::string_view file, int time = 1) const { return startsOf(file).at(time - 1); }
  double lastHeard(std::string_view file) const { return heard(file, player.timesHeard(file)); }
  double opened(std::string_view scene) const {
    return player.eventsOf(Event::Type::Scene, scene).at(0).t;
  }

  Player player;
  const double began = openLevel(player, Level);
};

}  // namespace tortelane
