/*
 * Reads physics shapes from plist files and puts them on bodies by name. Loading converts points
 * to metres and tests each outline before Box2D sees it; what passes is kept in a map of one
 * shared instance. A file must therefore be added before its shapes are asked for, and added again
 * after a reset.
 */
#include "kit/shape_cache.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/log.h"
#include "engine/resources/assets.h"

namespace tortelane {
namespace {

constexpr float kLargestMetres = 1000;

void skip(std::string_view shape, std::string_view reason) {
  log::warning("shapes", fmt::format("\"{}\": {}; skipped", shape, reason));
}

/// Reads "{x, y}".
std::optional<b2Vec2> pointFrom(const Plist& text, float divisor) {
  std::istringstream in(text.text());
  char open = 0, comma = 0, close = 0;
  b2Vec2 point;
  // The extraction skips white space, so "{64,32}" and "{ 64, 32 }" read alike. Text after the
  // closing brace is not looked at.
  if (!(in >> open >> point.x >> comma >> point.y >> close)) return std::nullopt;
  // With 32 points per metre, "{64, 32}" becomes (2, 1).
  point *= 1 / divisor;
  // A length that is not a number fails this comparison as well, so such a point is refused.
  const bool sane = open == '{' && comma == ',' && close == '}' && point.Length() < kLargestMetres;
  return sane ? std::optional(point) : std::nullopt;
}

/// Box2D asserts on an outline whose corners, once it has welded the close ones, enclose nothing.
bool enclosesSomething(const std::vector<b2Vec2>& corners) {
  // With the usual slop of 0.005 this is 0.0002, twice an area of 0.0001 square metres.
  constexpr float kLeastDoubleArea = 8 * b2_linearSlop * b2_linearSlop;
  for (const b2Vec2 a : corners) {
    for (const b2Vec2 b : corners) {
      for (const b2Vec2 c : corners) {
        const float longest = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
        // The sign depends on the order of the three corners. Since the loops try every order, the
        // outline may run either way round; a triple that repeats a corner gives 0 and fails.
        const float doubleArea = b2Cross(b - a, c - a);
        // The second test refuses slivers: the double area divided by the longest side is the
        // triangle's height, which must exceed two slops. A base of 1 with a height of 0.008
        // passes the first test, but 0.008 is less than 2 * 0.005 * 1, so it fails here.
        if (doubleArea > kLeastDoubleArea && doubleArea > 2 * b2_linearSlop * longest) return true;
      }
    }
  }
  return false;
}

std::optional<b2PolygonShape> polygonFrom(const Plist& points, float pointsPerMetre) {
  std::vector<b2Vec2> corners;
  for (const Plist& text : points.items()) {
    const auto corner = pointFrom(text, pointsPerMetre);
    // One unreadable corner discards the whole polygon, as leaving it out would change the
    // outline.
    if (!corner) return std::nullopt;
    corners.push_back(*corner);
  }
  // The count is tested first, which also keeps the triple loop short. An empty list, or one with
  // fewer than three distinct corners, fails the second test.
  if (corners.size() > b2_maxPolygonVertices || !enclosesSomething(corners)) return std::nullopt;
  b2PolygonShape polygon;
  polygon.Set(corners.data(), static_cast<int32>(corners.size()));
  return polygon;
}

std::optional<b2CircleShape> circleFrom(const Plist& values, float pointsPerMetre) {
  const auto centre = pointFrom(values["position"], pointsPerMetre);
  b2CircleShape circle;
  // Scaled like the points: a radius of 48 at 32 points per metre is 1.5 metres.
  circle.m_radius = values["radius"].number() / pointsPerMetre;
  if (!centre || circle.m_radius < b2_linearSlop || circle.m_radius > kLargestMetres) {
    return std::nullopt;
  }
  circle.m_p = *centre;
  return circle;
}

// Leaves the definition's shape unset; addFixturesToBody fills it in. Negative density or friction
// is raised to 0, and a fixture without filter entries gets category 1 and the full mask. The id
// travels as a plain number in the pointer-sized user data, not as an address.
b2FixtureDef settingsFrom(const Plist& fixture) {
  b2FixtureDef settings;
  settings.density = std::max(fixture["density"].number(), 0.f);
  settings.friction = std::max(fixture["friction"].number(), 0.f);
  settings.restitution = fixture["restitution"].number();
  settings.isSensor = fixture["isSensor"].flag();
  settings.filter.categoryBits = static_cast<uint16>(fixture["filter_categoryBits"].integer(1));
  settings.filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].integer(0xffff));
  settings.filter.groupIndex = static_cast<int16>(fixture["filter_groupIndex"].integer());
  settings.userData.pointer = static_cast<uintptr_t>(fixture["id"].integer());
  return settings;
}

}  // namespace

ShapeCache& ShapeCache::getInstance() {
  static ShapeCache instance;
  return instance;
}

void ShapeCache::addShapesWithFile(std::string_view plist) {
  // The resolved path is the key, so two names for one file count as one. It is recorded before
  // the reading, so a file that yields nothing is not tried again until a reset.
  if (!loadedFiles.insert(assets().pathOf(plist)).second) return;
  const Plist file = assets().dictionary(plist);
  const float pointsPerMetre = file["metadata"]["ptm_ratio"].number();
  for (const auto& [name, shape] : file["bodies"].entries()) {
    if (pointsPerMetre > 0) {
      // A shape of the same name from a later file replaces the earlier one.
      shapes[name] = readShape(name, shape, pointsPerMetre);
    } else {
      skip(name, "its file has no ptm_ratio");
    }
  }
}

ShapeCache::Shape ShapeCache::readShape(const std::string& name, const Plist& shape,
                                        float pointsPerMetre) {
  // The divisor is 1 because the anchor is a fraction of the picture, not a distance in points. An
  // unreadable one falls back to the centre.
  const b2Vec2 anchor = pointFrom(shape["anchorpoint"], 1).value_or(b2Vec2{0.5f, 0.5f});
  Shape read{{anchor.x, anchor.y}};
  for (const Plist& fixture : shape["fixtures"].items()) {
    // Generic, because polygons and circles arrive as different optional types. A refused outline
    // costs only itself; the shape's other fixtures are still kept.
    const auto keep = [&](const auto& outline) {
      if (!outline) return skip(name, "an outline is unusable");
      read.fixtures.push_back({settingsFrom(fixture), *outline});
    };
    const std::string type = fixture["fixture_type"].text();
    if (type == "POLYGON") {
      for (const Plist& points : fixture["polygons"].items()) {
        keep(polygonFrom(points, pointsPerMetre));
      }
    } else if (type == "CIRCLE") {
      keep(circleFrom(fixture["circle"], pointsPerMetre));
    } else {
      skip(name, fmt::format("unknown fixture type \"{}\"", type));
    }
  }
  return read;
}

void ShapeCache::addFixturesToBody(b2Body& body, std::string_view name) const {
  const Shape* shape = find(name);
  if (!shape) return;
  for (const Fixture& fixture : shape->fixtures) {
    b2FixtureDef definition = fixture.settings;
    // The pointer is set on a local copy and refers to the outline in the cache. CreateFixture
    // clones the shape, so the body does not depend on the cache afterwards.
    std::visit([&](const b2Shape& outline) { definition.shape = &outline; }, fixture.outline);
    body.CreateFixture(&definition);
  }
}

Vec2 ShapeCache::anchorPointForShape(std::string_view name) const {
  const Shape* shape = find(name);
  return shape ? shape->anchor : Vec2{0.5f, 0.5f};
}

void ShapeCache::reset() {
  shapes.clear();
  loadedFiles.clear();
}

const ShapeCache::Shape* ShapeCache::find(std::string_view name) const {
  const auto found = shapes.find(name);
  if (found != shapes.end()) return &found->second;
  skip(name, "no such shape");
  return nullptr;
}

}  // namespace tortelane
