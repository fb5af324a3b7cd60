#pragma once

#include <optional>
#include <vector>

#include "engine/input/listeners.h"

namespace tortelane {

class Node;

/// One finger and the back key. The host reports them as they happen, and the next frame delivers
/// them, with at most one move: recipes count moves, so a fast mouse must play like a finger.
class Input {
 public:
  /// Ignored while a finger is down.
  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  /// Ends the touch where it is. Also for a touch that the system takes away.
  void touchUp();
  void backKey();

  bool fingerDown() const { return finger_.has_value(); }

  /// Ends a touch in progress where it is, and takes nothing new until resume().
  void suspend();
  void resume() { suspended_ = false; }

  void deliverTo(Node& scene);
  /// Drops what is waiting; the rest of a touch in progress goes to nobody.
  void discard();
  void forget(const Node& node);

 private:
  enum class Kind { Down, Move, Up, Back };
  struct Event {
    Kind kind;
    Vec2 point;
  };

  void begin(Node& scene);
  void tellClaimants(std::function<void(const Touch&)> TouchListener::*handler);

  std::vector<Event> waiting_;
  std::optional<Vec2> finger_;
  bool suspended_ = false;
  Touch touch_;
  std::vector<Node*> claimants_;
};

}  // namespace tortelane
