/*
 * Implements the tree, its transforms and the end of a node's life. Children stay sorted by z
 * because insert() is the way in, and setZ() and reparent() go through detach() and insert()
 * again. Removal silences a whole subtree at once but leaves its destruction to the engine after
 * the frame.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/compose.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"

namespace tortelane {
namespace {

Vec2 backThrough(const Transform& transform, Vec2 point) {
  const auto inverse = transform.inverse();
  return inverse ? (*inverse)(point) : kParked;
}

}  // namespace

Sprite& Node::addSprite(const SpriteLayout& layout) { return add<Sprite>(layout.z, layout); }

void Node::insert(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->z_ = z;
  // The upper bound puts a child after its siblings of equal z.
  const auto above = std::ranges::upper_bound(children_, z, {}, &Node::z_);
  children_.insert(above, std::move(child));
}

// The node must have a parent, whose list owns it; the caller takes over that ownership.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

void Node::remove() {
  if (removed_ || !parent_) return;
  // The subtree goes quiet now, though its memory lasts, so code still running in this frame can
  // hold references to it.
  retire();
  engine().destroyAfterFrame(detach());
}

void Node::retire() {
  removed_ = true;
  actions_.dropAll();
  timers_.cancelAll();
  engine().input().forget(*this);
  for (const auto& child : children_) child->retire();
}

void Node::reparent(Node& parent, int z) {
  if (!removed_) parent.insert(detach(), z);
}

void Node::setZ(int z) {
  // An unchanged z returns early, or the node would move behind its equals.
  if (parent_ && z != z_) reparent(*parent_, z);
}

Transform Node::toParent() const {
  Transform shape{{scale_.x, 0}, {0, scale_.y}};
  // An orbit of 60 degrees halves the width.
  if (orbit_ != 0) shape.xAxis.x *= std::cos(orbit_ * kRadiansPerDegree);
  if (skew_ != Vec2{}) {
    shape = shape * Transform{{1, std::tan(skew_.y * kRadiansPerDegree)},
                              {std::tan(skew_.x * kRadiansPerDegree), 1}};
  }
  if (rotation_ != 0) shape = Transform::rotation(rotation_) * shape;
  // Set last, since the anchor's offset depends on the finished shape. A plain 100 by 40 node with
  // a centred anchor at (200, 100) has its origin at (150, 80).
  shape.origin = position_ - shape.direction({anchor_.x * size_.width, anchor_.y * size_.height});
  return shape;
}

Transform Node::toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }

Vec2 Node::fromParent(Vec2 point) const { return backThrough(toParent(), point); }

Vec2 Node::fromWindow(Vec2 point) const { return backThrough(toWindow(), point); }

void Node::setOpacity(int opacity) {
  colour_.alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::run(Action action) {
  if (!removed_) actions_.add(*this, std::move(action));
}

void Node::after(float seconds, Callback callback) {
  run(sequence(delay(seconds), call(std::move(callback))));
}

TouchListener& Node::listen(TouchListener listener) {
  // The reference lasts as long as the node, unless another call replaces the listener.
  return *(touchListener_ = std::make_unique<TouchListener>(std::move(listener)));
}

KeyListener& Node::listen(KeyListener listener) {
  return *(keyListener_ = std::make_unique<KeyListener>(std::move(listener)));
}

}  // namespace tortelane
