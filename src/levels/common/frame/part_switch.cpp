#include "levels/common/frame/part_switch.h"

#include <utility>

namespace tortelane {

void PartSwitch::in(float seconds, Callback next) {
  if (std::exchange(waiting, true)) return;
  after(seconds, [this, next = std::move(next)] {
    waiting = false;
    // A new scene in the moment after a home press would swallow that press.
    if (!settings.leavingForHome()) next();
  });
}

void PartSwitch::toScene(float seconds, Routes::Factory nextScene) {
  in(seconds, [nextScene] { engine().replaceScene(nextScene()); });
}

}  // namespace tortelane
