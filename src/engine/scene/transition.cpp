/*
 * Times and draws the curtain between two scenes. `advance` adds up the elapsed time, from which
 * `drawCurtain` works out how far the curtain is closed. A transition with an `iris_` draws that
 * picture, and one without fills the window with black.
 */
#include "engine/scene/transition.h"

#include <cmath>

#include "engine/actions/action.h"
#include "engine/resources/assets.h"
#include "engine/scene/canvas.h"

namespace tortelane {
namespace {

constexpr float kIrisOpenScale = 17;

}  // namespace

Transition Transition::fade(float seconds) {
  Transition transition;
  transition.duration_ = seconds;
  return transition;
}

Transition Transition::roundFade(float seconds) {
  Transition transition = fade(seconds);
  transition.iris_ = assets().picture("FxTransitionRoundFade.png");
  return transition;
}

// A cut has duration 0 and is over at once, which also keeps `drawCurtain` from dividing by zero.
bool Transition::over() const { return elapsed_ >= duration_ - kTimeSlack; }

void Transition::drawCurtain(Canvas& canvas) const {
  if (over()) return;
  // Rises from 0 to 1 at half time and falls again: 0.5 s into a 2 s transition it is 0.5, which
  // gives alpha 127 or an iris scale of 9.
  const auto closed = static_cast<float>(1 - std::abs(2 * elapsed_ / duration_ - 1));
  if (!iris_) return canvas.fillWindow({0, 0, 0, static_cast<std::uint8_t>(255 * closed)});

  const float scale = std::lerp(kIrisOpenScale, 1.f, closed);
  const auto [width, height] = iris_->size;
  const Transform toWindow{{scale, 0}, {0, scale}, kCentre};
  canvas.draw(*iris_, Canvas::cornersOf({-width / 2, -height / 2, width, height}, toWindow),
              kWhite);
}

}  // namespace tortelane
