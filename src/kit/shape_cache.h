#pragma once

#include <box2d/box2d.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace tortelane {

class Plist;

/// The physics shapes that give bodies the outline of their pictures, by name. An unknown shape, an
/// unknown fixture type or an outline that Box2D would reject is logged and skipped.
class ShapeCache {
 public:
  static ShapeCache& getInstance();

  /// A file that is loaded already is not read again.
  void addShapesWithFile(std::string_view plist);
  void addFixturesToBody(b2Body& body, std::string_view shape) const;
  Vec2 anchorPointForShape(std::string_view shape) const;
  void reset();

 private:
  struct Fixture {
    b2FixtureDef settings;
    std::variant<b2PolygonShape, b2CircleShape> outline;
  };
  struct Shape {
    Vec2 anchor;
    std::vector<Fixture> fixtures;
  };

  static Shape readShape(const std::string& name, const Plist& shape, float pointsPerMetre);
  const Shape* find(std::string_view shape) const;

  std::map<std::string, Shape, std::less<>> shapes;
  std::set<std::string> loadedFiles;
};

}  // namespace tortelane
