#pragma once

#include "kit/prelude.h"

namespace tortelane {

/// The end of a recipe: a closing line, a burst of stars, then the prize wheel over its parent. It
/// runs once, on its own time: nothing but leaving the scene cancels it.
class LevelFinale : public Node {
 public:
  enum class WheelEntry { DropsIn, Appears };

  struct Plan {
    /// Said at once; none if empty.
    std::string_view voice;
    float starsAfter = 1;
    /// Counted from the stars.
    float wheelAfter = 3;
    WheelEntry entry = WheelEntry::DropsIn;
  };

  explicit LevelFinale(const SettingPanel& settings) : settings(settings) {}

  void start(const Plan& plan);
  bool started() const { return finaleStarted; }

 private:
  void addWheel(WheelEntry entry);

  const SettingPanel& settings;
  bool finaleStarted = false;
};

}  // namespace tortelane
