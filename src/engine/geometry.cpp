/*
 * Lengths, inverses, bounds and rotations for the shared geometry types, all computed from a
 * transform's two axes and its origin.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace tortelane {

float Vec2::length() const { return std::hypot(x, y); }

std::optional<Transform> Transform::inverse() const {
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (area == 0) return std::nullopt;
  Transform back{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area};
  // Chosen so that the old origin maps back to zero: scale 2 with origin 10 gives scale 0.5 with
  // origin -5.
  back.origin = back.direction(origin) * -1;
  return back;
}

Rect Transform::bounds(Size size) const {
  const Vec2 across = xAxis * size.width;
  const Vec2 up = yAxis * size.height;
  // Each axis adds its own negative part to the corner. A 4 by 2 size turned by 90 degrees gives
  // about x 0, y -4, width 2, height 4.
  return {origin.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          origin.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::rotation(float degrees) {
  if (degrees == 0) return {};
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  return {{cosine, -sine}, {sine, cosine}};
}

}  // namespace tortelane
