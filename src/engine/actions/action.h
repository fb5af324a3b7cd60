#pragma once

#include <functional>
#include <memory>

namespace tortelane {

class Node;

using Callback = std::function<void()>;

/// Durations are floats and frames are fractions, so moments this close count as the same.
constexpr double kTimeSlack = 1e-4;

/// One running of an action on a node.
struct Playback {
  Node& node;
  /// Set when the action is stopped, perhaps by one of its own call-backs. Nothing more may happen.
  bool dropped = false;
};

/// Something a node does over a length of time. A step is started, sought any number of times and
/// finished; a repeat then starts it again. A step that is dropped is never finished.
class ActionStep {
 public:
  explicit ActionStep(double duration) : duration_(duration) {}
  virtual ~ActionStep() = default;

  /// Infinite for an endless step.
  double duration() const { return duration_; }
  bool isOverAt(double time) const { return time >= duration_ - kTimeSlack; }

  virtual void start(Playback&) {}
  /// Shows the step `time` seconds in. An easing may overshoot either end.
  virtual void seek(Playback&, double /*time*/) {}
  /// Lands exactly on the end.
  virtual void finish(Playback&) {}

 private:
  double duration_;
};

using Action = std::unique_ptr<ActionStep>;

}  // namespace tortelane
