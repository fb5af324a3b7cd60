#pragma once

#include <string>
#include <vector>

#include "kit/prelude.h"
#include "support/journey.h"

namespace tortelane {

/// The shortest recipe there is: one tap on kDone brings the prize wheel, as a level's finale does.
class TestKitchen : public Screen {
 public:
  static constexpr Vec2 kDone{900, 100};

  /// From the splash into such a kitchen, by the map; every recipe's marker leads to one from now.
  static TestKitchen& enter(Player& player, int level = 1);
  TestKitchen();

  SettingPanel& settingPanel;

 private:
  bool onTouchesBegan() override;
};

/// An empty scene in place of the splash, for trying one node at a time.
Layer& emptyStage(Player& player);

/// The names of the events of a type from a moment on.
std::vector<std::string> namesSince(const Player& player, Event::Type type, double moment = 0);

}  // namespace tortelane
