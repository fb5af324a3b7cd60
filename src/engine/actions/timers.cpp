/*
 * Counts frame time for named timers and runs their call-backs when due. Each timer is made by
 * arm(), which first cancels its namesakes. Cancelling only sets runsLeft to 0, so entries stay in
 * place while advance() walks them, and a call-back may cancel its own timer; the spent ones are
 * removed at the end.
 */
#include "engine/actions/timers.h"

#include <algorithm>
#include <limits>

namespace tortelane {

void Timers::once(std::string_view name, float delay, Callback callback) {
  arm(name, delay, 1, std::move(callback));
}

void Timers::every(std::string_view name, float interval, Callback callback) {
  arm(name, interval, std::numeric_limits<std::int64_t>::max(), std::move(callback));
}

void Timers::every(std::string_view name, float interval, int repeats, Callback callback) {
  arm(name, interval, repeats + 1, std::move(callback));
}

void Timers::arm(std::string_view name, float interval, std::int64_t runs, Callback callback) {
  cancel(name);
  timers_.push_back(
      {std::string(name), std::move(callback), interval, runs, currentFrame().number});
}

void Timers::cancel(std::string_view name) {
  for (Timer& timer : timers_) {
    if (timer.name == name) timer.runsLeft = 0;
  }
}

void Timers::cancelAll() {
  for (Timer& timer : timers_) timer.runsLeft = 0;
}

bool Timers::pending(std::string_view name) const {
  return std::ranges::any_of(
      timers_, [name](const Timer& timer) { return timer.runsLeft > 0 && timer.name == name; });
}

void Timers::advance(const Frame& frame) {
  for (Timer& timer : timers_) {
    if (timer.born == frame.number) continue;
    timer.elapsed += frame.seconds;
    while (timer.runsLeft > 0 && timer.elapsed >= timer.interval - kTimeSlack) {
      // Keeps the remainder: an interval of 0.5 s and a frame of 1.2 s give two runs and leave 0.2
      // s.
      timer.elapsed -= timer.interval;
      --timer.runsLeft;
      timer.callback();
      // A timer of no length would otherwise use up all its runs in one frame.
      if (timer.interval <= kTimeSlack) break;
    }
  }
  timers_.remove_if([](const Timer& timer) { return timer.runsLeft <= 0; });
}

}  // namespace tortelane
