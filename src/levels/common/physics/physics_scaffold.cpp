/*
 * Simulates the bodies in metres, 32 units to each, and copies their positions to the sprites
 * after every step. A body's user data holds the address of its sprite and is the only link
 * between the two, so a sprite's body is found by walking the world's list; walls have no sprite.
 * Dragging is a mouse joint between the floor and the held body, and a null joint means that
 * nothing is held.
 */
#include "levels/common/physics/physics_scaffold.h"

#include <utility>

#include "kit/shape_cache.h"

namespace tortelane {
namespace {

constexpr float kUnitsPerMetre = 32;
constexpr float kGravity = -15;
constexpr int kVelocityIterations = 25;
constexpr int kPositionIterations = 1;

// Half of each wall's thickness.
constexpr float kHalfFloor = 100;
constexpr float kHalfCeiling = 10;
constexpr float kHalfSide = 50;
constexpr float kWallFriction = 0.1f;
constexpr int kWallGroup = 50;
/// How far, in metres, a body may sink into a wall before it is put back. Resting takes far less.
constexpr float kWallGive = 0.1f;

constexpr float kGripForce = 100000;
constexpr float kGripHertz = 100;
constexpr float kGripDamping = 0;

b2Vec2 inMetres(Vec2 point) { return {point.x / kUnitsPerMetre, point.y / kUnitsPerMetre}; }
Vec2 inUnits(b2Vec2 point) { return Vec2{point.x, point.y} * kUnitsPerMetre; }

/// Null for a wall.
Node* spriteOf(b2Body& body) { return reinterpret_cast<Node*>(body.GetUserData().pointer); }

b2AABB boundsOf(const b2Body& body) {
  // Starting from the centre of mass gives a body without fixtures a single point as its bounds.
  b2AABB bounds{body.GetWorldCenter(), body.GetWorldCenter()};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2AABB part;
    fixture->GetShape()->ComputeAABB(&part, body.GetTransform(), 0);
    bounds.Combine(part);
  }
  return bounds;
}

/// Along one axis: the move that brings the span from `low` to `high` back between two walls.
float wayBack(float low, float high, float lowWall, float highWall) {
  // With walls at 0 and 32, a span from -0.5 to 1.5 is moved by 0.5, while one from -0.05 is
  // within the give and stays. If a span overruns both walls, the low one wins.
  if (low < lowWall - kWallGive) return lowWall - low;
  return high > highWall + kWallGive ? highWall - high : 0;
}

}  // namespace

// The room reaches kI5_Width beyond the design area on either side, and up to the underside of the
// ceiling: for a design height of 768, that is 758.
PhysicsScaffold::PhysicsScaffold(LevelSceneFrame& scene, float floorTop, const Bodies& bodies)
    : scene(scene),
      bodies(bodies),
      room{-kI5_Width, floorTop, kDesignSize.width + 2 * kI5_Width,
           kDesignSize.height - kHalfCeiling - floorTop},
      world({0, kGravity}) {
  CreateWorld();
}

void PhysicsScaffold::CreateWorld() {
  const auto [width, height] = kDesignSize;
  // Walls are placed by their centres, so each is set back by half its thickness to bring its
  // inner face to the room's edge. The floor is kept as the fixed end of the mouse joint.
  floorBody = addWall(width, kHalfFloor, 10, room.y - kHalfFloor);
  addWall(width, kHalfCeiling, width, height);
  addWall(kHalfSide, height, room.x - kHalfSide, height / 2);
  addWall(kHalfSide, height, room.right() + kHalfSide, height / 2);
}

b2Body* PhysicsScaffold::addWall(float halfWidth, float halfHeight, float x, float y) {
  b2BodyDef place;
  place.position = inMetres({x, y});
  b2PolygonShape box;
  box.SetAsBox(halfWidth / kUnitsPerMetre, halfHeight / kUnitsPerMetre);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.friction = kWallFriction;
  fixture.filter.groupIndex = kWallGroup;

  b2Body* wall = world.CreateBody(&place);
  wall->CreateFixture(&fixture);
  return wall;
}

Vec2 PhysicsScaffold::AddBox(Node& sprite, Vec2 at, std::string_view shape, Vec2 velocity) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = inMetres(at);
  definition.bullet = bodies.bullets;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&sprite);

  b2Body& body = *world.CreateBody(&definition);
  ShapeCache& shapes = ShapeCache::getInstance();
  shapes.addShapesWithFile(bodies.shapeFile);
  shapes.addFixturesToBody(body, shape);
  body.SetLinearVelocity({velocity.x, velocity.y});
  // Done before the position is returned, so the caller never places the sprite inside a wall.
  keepWithinWalls(body);
  return inUnits(body.GetPosition());
}

void PhysicsScaffold::destroyBody(const Node& sprite) {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (spriteOf(*body) != &sprite) continue;
    // Box2D destroys a body's joints along with it, so the joint is released first; otherwise
    // mouseJoint would point at freed memory.
    if (mouseJoint && mouseJoint->GetBodyB() == body) release();
    // The loop must end here, since a destroyed body cannot be asked for the next one.
    return world.DestroyBody(body);
  }
}

void PhysicsScaffold::update(float seconds) {
  world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    Node* sprite = spriteOf(*body);
    if (!sprite) continue;
    keepWithinWalls(*body);
    sprite->setPosition(inUnits(body->GetPosition()));
    // The body's angle is in radians and the sprite's in degrees with the opposite sign: a quarter
    // turn of the body gives -90.
    if (bodies.turnSprites) sprite->setRotation(-body->GetAngle() / kRadiansPerDegree);
  }
}

// The walls alone are not enough: a cut beside one puts a new piece inside it, a held body can
// press another through it, and the floor and the ceiling each stop short of one corner.
void PhysicsScaffold::keepWithinWalls(b2Body& body) const {
  const auto [low, high] = boundsOf(body);
  const b2Vec2 lowWalls = inMetres({room.x, room.y});
  const b2Vec2 highWalls = inMetres({room.right(), room.top()});
  const b2Vec2 back{wayBack(low.x, high.x, lowWalls.x, highWalls.x),
                    wayBack(low.y, high.y, lowWalls.y, highWalls.y)};
  if (back == b2Vec2_zero) return;

  body.SetTransform(body.GetPosition() + back, body.GetAngle());
  const b2Vec2 speed = body.GetLinearVelocity();
  // Stops only the speed that heads into the wall. Pushed back by 0.5, a body moving at -2 along
  // that axis is halted, but one moving at 2 is already leaving and keeps its speed.
  body.SetLinearVelocity({speed.x * back.x < 0 ? 0 : speed.x, speed.y * back.y < 0 ? 0 : speed.y});
}

b2Vec2 PhysicsScaffold::touchMetres() const { return inMetres(scene.touchPoint); }

bool PhysicsScaffold::underFinger(b2Body& body) const {
  const Node* sprite = spriteOf(body);
  const b2Fixture* outline = body.GetFixtureList();
  // A body whose shape is missing has no mass for a joint to pull on.
  if (!sprite || !outline) return false;
  // Either the first fixture or the sprite itself will do, so a touch that just misses the outline
  // can still take the piece.
  return outline->TestPoint(touchMetres()) || sprite->holds(scene.touchPoint);
}

bool PhysicsScaffold::grab() {
  // Box2D puts new bodies at the head of its list, so the first match is the newest.
  b2Body* body = world.GetBodyList();
  while (body && !underFinger(*body)) body = body->GetNext();
  if (!body) return false;

  // Ends any earlier hold, so that there is one joint at most. It has to come before the panel is
  // hidden, because releasing shows it again.
  release();
  scene.settingPanel.HideSettingPanel();
  b2MouseJointDef grip;
  grip.bodyA = floorBody;
  grip.bodyB = body;
  grip.collideConnected = true;
  // The joint grips the centre of mass, so the centre is drawn to the finger wherever the piece
  // was touched.
  grip.target = body->GetWorldCenter();
  grip.maxForce = kGripForce;
  // Works out the stiffness from the body's mass, so that light and heavy pieces follow alike.
  b2LinearStiffness(grip.stiffness, grip.damping, kGripHertz, kGripDamping, floorBody, body);
  mouseJoint = static_cast<b2MouseJoint*>(world.CreateJoint(&grip));
  body->SetFixedRotation(true);
  body->SetAwake(true);
  return true;
}

void PhysicsScaffold::follow() {
  if (mouseJoint) mouseJoint->SetTarget(touchMetres());
}

void PhysicsScaffold::release() {
  if (!mouseJoint) return;
  scene.settingPanel.ShowSettingPanel();
  // The joint is what knows the held body, so the body gets its rotation back before the joint is
  // destroyed.
  mouseJoint->GetBodyB()->SetFixedRotation(false);
  world.DestroyJoint(std::exchange(mouseJoint, nullptr));
}

}  // namespace tortelane
