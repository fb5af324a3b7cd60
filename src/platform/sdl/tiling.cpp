#include "platform/sdl/tiling.h"

#include <algorithm>
#include <cmath>

namespace tortelane::sdl {
namespace {

constexpr float kTilePixels = 256;
constexpr float kMostTiles = 128;

/// Where to cut an edge, from 0 to 1, both ends included.
std::vector<float> cutsAlong(const Vertex& from, const Vertex& to, Size texels) {
  const float pixels = (to.position - from.position).length();
  const Vec2 span = to.source - from.source;
  const float steps =
      std::max(std::round(Vec2{span.x * texels.width, span.y * texels.height}.length()), 1.f);
  const float tiles = std::clamp(std::ceil(pixels / kTilePixels), 1.f, std::min(steps, kMostTiles));

  std::vector<float> cuts;
  for (float i = 0; i <= tiles; ++i) cuts.push_back(std::round(steps * i / tiles) / steps);
  return cuts;
}

Vertex between(const Vertex& from, const Vertex& to, float share) {
  return {from.position + (to.position - from.position) * share, from.colour,
          from.source + (to.source - from.source) * share};
}

/// SDL cuts off fractions, so 99.99999 must not reach it where 100 is meant.
Vertex nudged(Vertex vertex) {
  vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
  vertex.source = {std::clamp(vertex.source.x + 1e-5f, 0.f, 1.f),
                   std::clamp(vertex.source.y + 1e-5f, 0.f, 1.f)};
  return vertex;
}

/// SDL copies a quad whose sides are upright as a plain rectangle, and so loses a quarter turn. A
/// corner that is out by a hair keeps it from trying.
void keepQuarterTurn(std::span<Vertex> tile) {
  Vec2& corner = tile[0].position;
  if (corner.x == tile[1].position.x) corner = corner + Vec2{0.01f, 0.01f};
}

}  // namespace

std::vector<Vertex> cutIntoTiles(std::span<const Vertex> quads, Size texels) {
  std::vector<Vertex> tiles;
  for (; quads.size() >= 4; quads = quads.subspan(4)) {
    const auto at = [&](float across, float up) {
      return nudged(
          between(between(quads[0], quads[1], across), between(quads[3], quads[2], across), up));
    };
    const std::vector<float> xs = cutsAlong(quads[0], quads[1], texels);
    const std::vector<float> ys = cutsAlong(quads[0], quads[3], texels);
    for (std::size_t row = 1; row < ys.size(); ++row) {
      for (std::size_t column = 1; column < xs.size(); ++column) {
        tiles.insert(tiles.end(), {at(xs[column - 1], ys[row - 1]), at(xs[column], ys[row - 1]),
                                   at(xs[column], ys[row]), at(xs[column - 1], ys[row])});
        keepQuarterTurn(std::span(tiles).last(4));
      }
    }
  }
  return tiles;
}

}  // namespace tortelane::sdl
