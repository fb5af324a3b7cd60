/*
 * Queues what the host reports and hands it to the scene's listeners once a frame. A touch starts
 * by asking the nodes from the topmost down; those that claim it are kept in claimants_ and alone
 * hear its moves and its end. The back key has no claimants and goes to every enabled listener.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"

namespace tortelane {
namespace {

std::vector<PlacedNode> topmostFirst(Node& scene) {
  std::vector<PlacedNode> nodes = drawOrder(scene, Include::Hidden);
  std::ranges::reverse(nodes);
  return nodes;
}

void releaseBackKey(Node& scene) {
  for (const PlacedNode& placed : topmostFirst(scene)) {
    const KeyListener* listener = placed.node->keyListener();
    if (listener && listener->enabled && listener->onKeyReleased) listener->onKeyReleased();
  }
}

}  // namespace

void Input::touchDown(Vec2 point) {
  if (finger_ || suspended_) return;
  finger_ = point;
  waiting_.push_back({Kind::Down, point});
}

void Input::touchMove(Vec2 point) {
  if (!finger_) return;
  finger_ = point;
  // Looks past back keys, so down, move, back, move leaves one move in the queue, holding the last
  // point. A move is never merged across an up or a down.
  const auto latest = std::find_if(waiting_.rbegin(), waiting_.rend(),
                                   [](const Event& event) { return event.kind != Kind::Back; });
  if (latest != waiting_.rend() && latest->kind == Kind::Move) {
    latest->point = point;
  } else {
    waiting_.push_back({Kind::Move, point});
  }
}

void Input::touchUp() {
  // Clearing finger_ makes a second call harmless and lets the next touch begin.
  if (finger_) waiting_.push_back({Kind::Up, *std::exchange(finger_, std::nullopt)});
}

void Input::backKey() {
  if (!suspended_) waiting_.push_back({Kind::Back});
}

void Input::suspend() {
  touchUp();
  suspended_ = true;
}

void Input::deliverTo(Node& scene) {
  // The queue is taken out first, because a handler that pauses the engine adds an event to it.
  // Whatever arrives during delivery waits for the next frame.
  for (const auto& [kind, point] : std::exchange(waiting_, {})) {
    switch (kind) {
      case Kind::Down:
        touch_ = {point, point};
        begin(scene);
        break;
      case Kind::Move:
        if (point == touch_.location) break;
        touch_ = {point, touch_.location};
        tellClaimants(&TouchListener::moved);
        break;
      case Kind::Up:
        // The end has a stride of zero, since any movement was already told as a move.
        touch_.previous = touch_.location;
        tellClaimants(&TouchListener::ended);
        claimants_.clear();
        break;
      case Kind::Back: releaseBackKey(scene); break;
    }
  }
}

void Input::discard() {
  waiting_.clear();
  claimants_.clear();
}

void Input::forget(const Node& node) { std::erase(claimants_, &node); }

void Input::begin(Node& scene) {
  for (const PlacedNode& placed : topmostFirst(scene)) {
    const TouchListener* listener = placed.node->touchListener();
    // A zero scale leaves the node no area to touch.
    if (!listener || !listener->enabled || !placed.toWindow.inverse()) continue;
    // A listener without a began handler claims every touch that reaches it.
    if (listener->began && !listener->began(touch_)) continue;
    // A node that its own handler removed must not be kept, but it can still swallow the touch.
    if (!placed.node->removed()) claimants_.push_back(placed.node);
    if (listener->swallows) return;
  }
}

void Input::tellClaimants(std::function<void(const Touch&)> TouchListener::*handler) {
  // A copy, because a handler may remove a claimant.
  for (Node* node : std::vector(claimants_)) {
    const TouchListener* listener = node->touchListener();
    if (listener && listener->enabled && listener->*handler) (listener->*handler)(touch_);
  }
}

}  // namespace tortelane
