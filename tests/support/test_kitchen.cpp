/*
 * Sends every recipe marker to a one-tap test level, and gives tests an empty stage and a filter
 * over the recorded events. A test enters by the map, taps the finishing point and gets the prize
 * wheel.
 */
#include "support/test_kitchen.h"

#include <algorithm>

#include "menus/spin_the_wheel.h"

namespace tortelane {

TestKitchen& TestKitchen::enter(Player& player, int level) {
  std::fill_n(routes.levels.begin(), 9, makeScene<TestKitchen>);
  openLevel(player, level);
  // The cast to a reference throws std::bad_cast if the newest scene is not a TestKitchen.
  return dynamic_cast<TestKitchen&>(engine().scene()->layer());
}

TestKitchen::TestKitchen() : settingPanel(add<SettingPanel>(1)) {
  addSprite({"mainscreen_background.png", kCentre});
  fitWideScreen(*this);
}

bool TestKitchen::onTouchesBegan() {
  if ((touchPoint - kDone).length() < 1) add<SpinTheWheel>(1000000).setY(50);
  return true;
}

Layer& emptyStage(Player& player) {
  engine().replaceScene(makeScene<Layer>());
  player.frame();
  return engine().scene()->layer();
}

std::vector<std::string> namesSince(const Player& player, Event::Type type, double moment) {
  std::vector<std::string> names;
  for (const Event& event : player.eventsOf(type)) {
    if (event.t >= moment) names.push_back(event.name);
  }
  return names;
}

}  // namespace tortelane
