#pragma once

#include <cstdint>
#include <optional>

namespace tortelane {

/// A point or an offset. In design space the origin is bottom-left and y runs up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// A factor for each axis. One number scales both.
struct Scale {
  float x = 1;
  float y = 1;

  constexpr Scale() = default;
  constexpr Scale(float both) : x(both), y(both) {}
  constexpr Scale(float x, float y) : x(x), y(y) {}
  constexpr bool operator==(const Scale&) const = default;
};

/// An upright rectangle, placed by its bottom-left corner. An empty one holds and meets nothing.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr bool holds(Vec2 point) const {
    return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  constexpr bool meets(const Rect& other) const {
    return !empty() && !other.empty() && x < other.right() && other.x < right() &&
           y < other.top() && other.y < top();
  }
};

/// A mapping from one space to another: where the axes and the origin go.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }
  /// Nothing under a zero scale.
  std::optional<Transform> inverse() const;
  /// The upright rectangle around the image of a rectangle of that size at the origin.
  Rect bounds(Size size) const;

  /// Degrees, clockwise.
  static Transform rotation(float degrees);
};

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGrey{166, 166, 166};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};

/// The design space, which is stretched to the window on each axis.
constexpr Size kDesignSize{1024, 768};
constexpr Vec2 kCentre = kDesignSize.centre();

/// Where things wait when they are out of play.
constexpr Vec2 kParked{100000, 100000};

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

}  // namespace tortelane
