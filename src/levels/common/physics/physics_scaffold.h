#pragma once

#include <box2d/box2d.h>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// A walled Box2D world in which sprites fall, tumble and can be dragged about. Nothing ever leaves
/// the walls. Its owner steps it and hands it the touches that are not meant for anything else.
class PhysicsScaffold {
 public:
  /// What the bodies are like.
  struct Bodies {
    std::string_view shapeFile;
    /// Whether they cannot pass through one another at any speed.
    bool bullets;
    /// If not, a sprite stays upright whatever its body does.
    bool turnSprites;
  };
  static constexpr Bodies kCutPieces{"FruitsBody.plist", false, true};
  static constexpr Bodies kFinishedDishes{"PhysicData.plist", true, false};

  /// `floorTop` is the height at which things come to rest.
  PhysicsScaffold(LevelSceneFrame& scene, float floorTop, const Bodies& bodies);

  /// Gives a sprite a body of the named shape, which moves it from the next step on. The sprite
  /// must stay in the scene for as long as it has one. `velocity` is in metres a second.
  /// Returns where the body is: at `at`, unless that is in a wall.
  Vec2 AddBox(Node& sprite, Vec2 at, std::string_view shape, Vec2 velocity = {});
  /// Leaves the sprite where it is. If the child is holding it, it is released first.
  void destroyBody(const Node& sprite);

  /// Steps the world and moves the sprites with their bodies.
  void update(float seconds);

  // Each answers the touch event of the moment. The home button hides while a body is held.
  /// Takes the newest body under the finger. True if there was one.
  bool grab();
  void follow();
  void release();
  bool jointActive() const { return mouseJoint != nullptr; }

 private:
  void CreateWorld();
  b2Body* addWall(float halfWidth, float halfHeight, float x, float y);
  void keepWithinWalls(b2Body& body) const;
  b2Vec2 touchMetres() const;
  bool underFinger(b2Body& body) const;

  LevelSceneFrame& scene;
  const Bodies bodies;
  /// The space between the walls.
  const Rect room;
  b2World world;
  b2Body* floorBody = nullptr;
  b2MouseJoint* mouseJoint = nullptr;
};

}  // namespace tortelane
