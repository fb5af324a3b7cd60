/*
 * Turns touches into the layer's own coordinates and hands them to hooks that a derived class
 * overrides. Each handler records the finger first, so the hooks take no argument and read the
 * fields instead.
 */
#include "kit/screen.h"

namespace tortelane {

Screen::Screen()
    : touchListener(listen(TouchListener{})),
      keyListener(listen(KeyListener{[this] { onKeyReleased(); }, false})) {
  touchListener.began = [this](const Touch& touch) {
    follow(touch);
    // This must follow the call above, or it would store where the previous touch left off.
    touchStartPoint = touchPoint;
    return onTouchesBegan();
  };
  touchListener.moved = [this](const Touch& touch) {
    follow(touch);
    onTouchesMoved();
  };
  touchListener.ended = [this](const Touch& touch) {
    follow(touch);
    onTouchesEnded();
  };
  timers().once("EnableKeyBack", 1, [this] { EnableKeyBack(); });
}

void Screen::follow(const Touch& touch) {
  touchPoint = fromWindow(touch.location);
  touchStride = touch.stride();
}

}  // namespace tortelane
