#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/frame.h"

namespace tortelane {

/// The top-level actions of one node. Any of their call-backs may add actions or drop them all.
class ActionRunner {
 public:
  void add(Node& node, Action action);
  void dropAll();
  void setPaused(bool paused) { paused_ = paused; }

  int count() const;
  bool idle() const { return running_.empty(); }
  void advance(const Frame& frame);

 private:
  struct Running {
    Action action;
    Playback playback;
    std::uint64_t born;
    double elapsed = 0;
    bool started = false;

    void advance(const Frame& frame);
  };

  std::vector<std::unique_ptr<Running>> running_;
  bool paused_ = false;
};

}  // namespace tortelane
