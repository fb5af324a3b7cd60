/*
 * Builds actions out of other actions, each of them a step itself, so they nest to any depth.
 * Calls to start, seek and finish come from above and go down through Inner, which starts its step
 * when first reached and finishes it once until it is rewound. Starting a composite therefore only
 * rewinds its children. All of them share one Playback, whose `dropped` flag is looked at before a
 * child is touched, so a call-back that stops the action also silences what would have followed.
 */
#include "engine/actions/compose.h"

#include <algorithm>
#include <limits>

namespace tortelane {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr std::uint32_t kEndlessCount = 4294967294;

/// A step inside another, which starts when it is first reached and finishes once.
class Inner {
 public:
  explicit Inner(Action step) : step_(std::move(step)) {}

  const ActionStep* operator->() const { return step_.get(); }
  void rewind() { phase_ = Phase::Waiting; }

  void seek(Playback& playback, double time) {
    if (reach(playback)) step_->seek(playback, time);
  }
  // A step that was never sought is started first, so one that a long frame jumps over still has
  // its full effect.
  void finish(Playback& playback) {
    if (!reach(playback)) return;
    phase_ = Phase::Finished;
    step_->finish(playback);
  }

 private:
  enum class Phase { Waiting, Running, Finished };

  bool reach(Playback& playback) {
    if (phase_ == Phase::Waiting && !playback.dropped) {
      phase_ = Phase::Running;
      step_->start(playback);
    }
    // Checked again because start() may have run a call-back that dropped the action.
    return phase_ == Phase::Running && !playback.dropped;
  }

  Action step_;
  Phase phase_ = Phase::Waiting;
};

class Group : public ActionStep {
 public:
  Group(double duration, std::vector<Action>& steps) : ActionStep(duration) {
    steps_.reserve(steps.size());
    // Moves the actions out and leaves null pointers behind, so the factories read the durations
    // before they build a group.
    for (Action& step : steps) steps_.emplace_back(std::move(step));
  }

  void start(Playback&) override {
    for (Inner& step : steps_) step.rewind();
  }
  void finish(Playback& playback) override {
    // Steps already finished ignore this; the others end in list order.
    for (Inner& step : steps_) step.finish(playback);
  }

 protected:
  std::vector<Inner> steps_;
};

class Sequence : public Group {
 public:
  using Group::Group;

  void start(Playback& playback) override {
    Group::start(playback);
    current_ = 0;
    currentStart_ = 0;
  }

  // With steps of 1 s, 0 s and 2 s, seek(1.5) finishes the first two and shows the third at 0.5 s.
  void seek(Playback& playback, double time) override {
    if (steps_.empty()) return;
    // The last step is left to finish(), so that an easing can overshoot it and come back.
    while (current_ + 1 < steps_.size() && steps_[current_]->isOverAt(time - currentStart_)) {
      currentStart_ += steps_[current_]->duration();
      steps_[current_++].finish(playback);
    }
    // An easing can move time backwards, but finished steps are not undone: a later step is held
    // at its start. The first step may receive a negative time, which lets an easing pull back
    // before it.
    steps_[current_].seek(playback, current_ == 0 ? time : std::max(time - currentStart_, 0.0));
  }

 private:
  std::size_t current_ = 0;
  double currentStart_ = 0;
};

class Together : public Group {
 public:
  using Group::Group;

  void seek(Playback& playback, double time) override {
    for (Inner& step : steps_) {
      // The longest steps are left to finish(), so an easing can overshoot them. Shorter ones end
      // at their own time.
      if (step->duration() < duration() && step->isOverAt(time)) {
        step.finish(playback);
      } else {
        step.seek(playback, time);
      }
    }
  }
};

class Repeat : public ActionStep {
 public:
  // The two special cases avoid infinity times zero, which is not a number. The duration is read
  // before the step is moved, as the base is initialised before the members.
  Repeat(double rounds, Action step)
      : ActionStep(rounds == kEndless ? kEndless
                   : rounds == 0      ? 0
                                      : rounds * step->duration()),
        rounds_(rounds),
        step_(std::move(step)) {}

  void start(Playback&) override {
    done_ = 0;
    roundStart_ = 0;
    step_.rewind();
  }

  void seek(Playback& playback, double time) override {
    if (rounds_ == 0) return;
    // An endless step of no length would keep the loop below turning forever, so it gets one round
    // for each seek.
    if (rounds_ == kEndless && step_->isOverAt(0)) return finishRound(playback);
    // Leaves the last round to finish(). For 3 rounds of 2 s, seek(4.5) finishes two and shows the
    // third at 0.5 s.
    while (!playback.dropped && done_ + 1 < rounds_ && step_->isOverAt(time - roundStart_)) {
      finishRound(playback);
    }
    step_.seek(playback, std::max(time - roundStart_, 0.0));
  }

  void finish(Playback& playback) override {
    while (!playback.dropped && done_ < rounds_) finishRound(playback);
  }

 private:
  void finishRound(Playback& playback) {
    step_.finish(playback);
    step_.rewind();
    // Adds the exact duration, so time left over carries into the next round.
    roundStart_ += step_->duration();
    ++done_;
  }

  double rounds_;
  Inner step_;
  double done_ = 0;
  double roundStart_ = 0;
};

class Ease : public ActionStep {
 public:
  Ease(Easing easing, Action step)
      : ActionStep(step->duration()), easing_(std::move(easing)), step_(std::move(step)) {}

  void start(Playback&) override { step_.rewind(); }
  void seek(Playback& playback, double time) override {
    if (duration() <= 0) return;
    const auto progress = static_cast<float>(std::clamp(time / duration(), 0.0, 1.0));
    // Only the progress is clamped, not the curve's result: a 2 s step eased to 1.1 is sought at
    // 2.2 s.
    step_.seek(playback, easing_(progress) * duration());
  }
  void finish(Playback& playback) override { step_.finish(playback); }

 private:
  Easing easing_;
  Inner step_;
};

class Call : public ActionStep {
 public:
  explicit Call(Callback callback) : ActionStep(0), callback_(std::move(callback)) {}
  // Runs on start, so once for each time the step is rewound and reached.
  void start(Playback&) override { callback_(); }

 private:
  Callback callback_;
};

}  // namespace

Action delay(float seconds) { return std::make_unique<ActionStep>(seconds); }

Action call(Callback callback) { return std::make_unique<Call>(std::move(callback)); }

Action sequence(std::vector<Action> steps) {
  double total = 0;
  for (const Action& step : steps) total += step->duration();
  return std::make_unique<Sequence>(total, steps);
}

Action together(std::vector<Action> steps) {
  double longest = 0;
  for (const Action& step : steps) longest = std::max(longest, step->duration());
  return std::make_unique<Together>(longest, steps);
}

Action repeat(std::uint32_t count, Action step) {
  return std::make_unique<Repeat>(count >= kEndlessCount ? kEndless : count, std::move(step));
}

Action forever(Action step) { return std::make_unique<Repeat>(kEndless, std::move(step)); }

Action ease(Easing easing, Action step) {
  return std::make_unique<Ease>(std::move(easing), std::move(step));
}

}  // namespace tortelane
