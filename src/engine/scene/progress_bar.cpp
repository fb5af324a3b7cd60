/*
 * Draws the filled share of a sprite by passing `drawArea` a rectangle in fractions of the whole,
 * so the picture is cut off at the share, not squeezed into it.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

namespace tortelane {

void ProgressBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

void ProgressBar::draw(Canvas& canvas, const Transform& toWindow) const {
  const float share = percent_ / 100;
  if (share == 0) return;
  switch (fill_) {
    case Fill::Upward: return drawArea(canvas, toWindow, {0, 0, 1, share});
    // At 30 percent this is y from 0.7 to 1.
    case Fill::Downward: return drawArea(canvas, toWindow, {0, 1 - share, 1, share});
    case Fill::Rightward: return drawArea(canvas, toWindow, {0, 0, share, 1});
    case Fill::Leftward: return drawArea(canvas, toWindow, {1 - share, 0, share, 1});
  }
}

}  // namespace tortelane
