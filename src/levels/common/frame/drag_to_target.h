#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// A tool that the child picks up and carries until it meets a small target. If she lets go before
/// that, it slides home and the hint points at it again.
class DragToTarget {
 public:
  struct Tool {
    std::string_view picture;
    /// If it looks different in the hand.
    std::string_view heldPicture;
    Vec2 home;
    Vec2 followOffset;
    Rect target;
    /// If given, a box of this size, standing on the tool's position, meets the target in its
    /// place.
    Size probe;
    /// Said on the first pick.
    std::string_view prompt;
    Arrow arrowWhileHeld;
    Arrow arrowAtHome;
    /// After a miss, how long until the picture and the arrow are back.
    float pictureBackAfter = 0.2f;
    float arrowBackAfter = 0;
  };

  enum class State { AtHome, Dragged, Used };

  DragToTarget(LevelSceneFrame& scene, const Tool& tool, Sprite& sprite)
      : tool(tool), sprite(sprite), scene(scene) {}

  /// Each answers the touch event of the moment. True if the tool was picked up.
  bool pick();
  /// True, once, when it reaches its target.
  bool follow();
  void release();

  State state() const { return state_; }

  const Tool tool;
  Sprite& sprite;

 private:
  bool atTarget() const;

  LevelSceneFrame& scene;
  State state_ = State::AtHome;
  Vec2 dragHome;
  bool toolVoicePlayed = false;
};

}  // namespace tortelane
