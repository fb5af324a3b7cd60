/*
 * Gathers the quads that nodes draw into runs and passes each run to the Video. A node's draw()
 * comes in through drawTree(), is culled, and has its corners turned into pixels and picture
 * fractions. A run goes out when the texture or blend changes, or when the canvas is destroyed, so
 * a texture must live until then.
 */
#include "engine/scene/canvas.h"

#include <algorithm>

#include "engine/resources/assets.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"

namespace tortelane {
namespace {

constexpr Rect kWindow{0, 0, kDesignSize.width, kDesignSize.height};

// Tests the upright box around the corners, so a turned quad near a window corner may pass without
// being visible.
bool onScreen(const Canvas::Corners& corners) {
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
  return kWindow.meets({left.x, bottom.y, right.x - left.x, top.y - bottom.y});
}

}  // namespace

// Design space has y upwards and pixels have it downwards: y 0 maps to the full pixel height, and
// the design height maps to 0.
Canvas::Canvas(Video& video, Size pixels)
    : video_(video),
      toPixels_{{pixels.width / kDesignSize.width, 0},
                {0, -pixels.height / kDesignSize.height},
                {0, pixels.height}} {}

Canvas::Corners Canvas::cornersOf(const Rect& area, const Transform& toWindow) {
  return {toWindow({area.x, area.y}), toWindow({area.right(), area.y}),
          toWindow({area.right(), area.top()}), toWindow({area.x, area.top()})};
}

void Canvas::drawTree(Node& root) {
  for (const auto& [node, toWindow] : drawOrder(root, Include::ShownOnly)) {
    node->draw(*this, toWindow);
  }
}

void Canvas::draw(const Picture& picture, const Corners& corners, Colour colour, const Rect& part,
                  Blend blend) {
  if (!picture.texture || colour.alpha == 0 || !onScreen(corners)) return;
  if (picture.texture->prepare()) {
    append(picture.texture.get(), corners, colour, part, blend);
  } else {
    assets().reportMissing(picture.name);
  }
}

void Canvas::fillWindow(Colour colour) {
  append(nullptr, cornersOf(kWindow, {}), colour, kWholePicture, Blend::Cover);
}

void Canvas::append(Texture* texture, const Corners& corners, Colour colour, const Rect& part,
                    Blend blend) {
  // The flush must come before the fields change, because it draws the old run with them.
  if (texture != texture_ || blend != blend_) flush();
  texture_ = texture;
  blend_ = blend;
  // Picture fractions are handed on with y from the top, so (0, 0) becomes (0, 1).
  constexpr Transform kFromTop{{1, 0}, {0, -1}, {0, 1}};
  const Corners sources = cornersOf(part, kFromTop);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    run_.push_back({toPixels_(corners[i]), colour, sources[i]});
  }
}

void Canvas::flush() {
  if (!run_.empty()) video_.draw(texture_, run_, blend_);
  run_.clear();
}

}  // namespace tortelane
