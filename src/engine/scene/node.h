#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action_runner.h"
#include "engine/actions/timers.h"
#include "engine/geometry.h"
#include "engine/input/listeners.h"

namespace tortelane {

class Canvas;
class Sprite;

/// How a sprite starts out: scenes keep these as named data.
struct SpriteLayout {
  std::string_view picture;
  Vec2 at = kParked;
  int z = 0;
  Vec2 anchor{0.5f, 0.5f};
  Scale scale;
  float rotation = 0;
  int opacity = 255;
  bool visible = true;
  bool mirrored = false;
};

/// A thing in a scene. A parent owns its children; actions, timers and listeners die with their
/// node. A node is placed by its anchor, and its children from its bottom-left corner.
class Node {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // The tree. Children draw by z, then in the order they were added or last given a different z;
  // those below z 0 draw behind their parent.

  template <typename T, typename... Arguments>
  T& add(int z, Arguments&&... arguments) {
    return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), z);
  }
  template <typename T>
  T& adopt(std::unique_ptr<T> child, int z) {
    T& adopted = *child;
    insert(std::move(child), z);
    return adopted;
  }
  Sprite& addSprite(const SpriteLayout& layout);

  /// Takes the node and its children out of play. References to them last to the end of the frame.
  void remove();
  bool removed() const { return removed_; }
  /// Moves the node, with all it is doing, to another parent.
  void reparent(Node& parent, int z);

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  int z() const { return z_; }
  void setZ(int z);
  /// Lifts the node alone out of the tree's order: a higher global z always draws later.
  float globalZ() const { return globalZ_; }
  void setGlobalZ(float z) { globalZ_ = z; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Space.

  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  void park() { position_ = kParked; }
  bool parked() const { return position_.x == kParked.x; }

  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  Vec2 skew() const { return skew_; }
  void setSkew(Vec2 degrees) { skew_ = degrees; }
  /// The turn about the vertical axis, in degrees.
  void setOrbit(float degrees) { orbit_ = degrees; }
  /// A fraction of the size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }

  /// Unscaled: a sprite's is its picture's.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }

  /// The upright rectangle around the node in its parent's space, visible or not.
  Rect box() const { return toParent().bounds(size_); }
  bool holds(Vec2 pointInParent) const { return box().holds(pointInParent); }

  virtual Transform toParent() const;
  Transform toWindow() const;
  /// Under a zero scale a point is nowhere: the result is kParked.
  Vec2 fromParent(Vec2 point) const;
  Vec2 fromWindow(Vec2 point) const;

  // Looks. Hiding a node hides its children; opacity and tint do not pass to them.

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// Neither the node nor an ancestor is hidden.
  bool shown() const { return visible_ && (!parent_ || parent_->shown()); }

  int opacity() const { return colour_.alpha; }
  /// Held to 0 to 255.
  void setOpacity(int opacity);
  void setTint(Colour tint) { colour_ = {tint.red, tint.green, tint.blue, colour_.alpha}; }

  virtual void draw(Canvas&, const Transform& /*toWindow*/) const {}

  // Time.

  void run(Action action);
  /// Runs a delay and a call-back as an action, which stopActions() therefore cancels.
  void after(float seconds, Callback callback);
  /// Drops the actions where they are, without their end hooks.
  void stopActions() { actions_.dropAll(); }
  void pauseActions() { actions_.setPaused(true); }
  /// An action counts from the moment it is run until the frame in which it ends.
  int actionCount() const { return actions_.count(); }
  bool busy() const { return actionCount() > 0; }

  Timers& timers() { return timers_; }

  /// Has update() called every frame, after the actions and before the timers.
  void setUpdating(bool updating) { updating_ = updating; }
  virtual void update(float /*seconds*/) {}

  // Input. A node has at most one listener of each kind, given once.

  TouchListener& listen(TouchListener listener);
  KeyListener& listen(KeyListener listener);
  TouchListener* touchListener() const { return removed_ ? nullptr : touchListener_.get(); }
  KeyListener* keyListener() const { return removed_ ? nullptr : keyListener_.get(); }

 protected:
  void setSize(Size size) { size_ = size; }
  /// The tint with the opacity.
  Colour colour() const { return colour_; }

 private:
  friend class Scene;

  void insert(std::unique_ptr<Node> child, int z);
  std::unique_ptr<Node> detach();
  void retire();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  int z_ = 0;
  float globalZ_ = 0;
  int tag_ = kNoTag;
  std::string name_;

  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size size_;
  Scale scale_;
  float rotation_ = 0;
  Vec2 skew_;
  float orbit_ = 0;
  Colour colour_;
  bool visible_ = true;
  bool updating_ = false;
  bool removed_ = false;

  ActionRunner actions_;
  Timers timers_;
  std::unique_ptr<TouchListener> touchListener_;
  std::unique_ptr<KeyListener> keyListener_;
};

}  // namespace tortelane
