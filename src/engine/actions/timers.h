#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

#include "engine/actions/action.h"
#include "engine/actions/frame.h"

namespace tortelane {

/// The named timers of one node. Stopping the node's actions leaves them alone.
class Timers {
 public:
  /// Runs once after `delay`. A pending timer of the same name is restarted.
  void once(std::string_view name, float delay, Callback callback);
  /// Runs every `interval`, the first time after one interval, until it is cancelled.
  void every(std::string_view name, float interval, Callback callback);
  /// The same, `repeats` + 1 times.
  void every(std::string_view name, float interval, int repeats, Callback callback);

  void cancel(std::string_view name);
  void cancelAll();
  bool pending(std::string_view name) const;

  bool idle() const { return timers_.empty(); }
  void advance(const Frame& frame);

 private:
  struct Timer {
    std::string name;
    Callback callback;
    double interval;
    std::int64_t runsLeft;
    std::uint64_t born;
    double elapsed = 0;
  };

  void arm(std::string_view name, float interval, std::int64_t runs, Callback callback);

  // A list, because a call-back may arm timers while its own is being walked.
  std::list<Timer> timers_;
};

}  // namespace tortelane
