#include "engine/actions/action_runner.h"

#include <algorithm>

namespace tortelane {

void ActionRunner::add(Node& node, Action action) {
  running_.push_back(
      std::make_unique<Running>(std::move(action), Playback{node}, currentFrame().number));
}

void ActionRunner::dropAll() {
  // Only marked: the call-back that asks for this may belong to one of them.
  for (const auto& running : running_) running->playback.dropped = true;
}

int ActionRunner::count() const {
  return static_cast<int>(
      std::ranges::count_if(running_, [](const auto& each) { return !each->playback.dropped; }));
}

void ActionRunner::advance(const Frame& frame) {
  // By index, so that an action which a call-back adds takes its first step in this frame too.
  for (std::size_t i = 0; i < running_.size() && !paused_; ++i) running_[i]->advance(frame);
  std::erase_if(running_, [](const auto& each) { return each->playback.dropped; });
}

void ActionRunner::Running::advance(const Frame& frame) {
  if (!started && !playback.dropped) {
    started = true;
    action->start(playback);
  }
  if (playback.dropped) return;

  elapsed += frame.secondsSince(born);
  if (action->isOverAt(elapsed)) {
    action->finish(playback);
    playback.dropped = true;
  } else {
    action->seek(playback, elapsed);
  }
}

}  // namespace tortelane
