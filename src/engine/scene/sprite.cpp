/*
 * Shows a picture, or a part of it, as one rectangle or as a mesh of shifted cells. Both ways
 * describe an area in fractions of the sprite, which `inPixels` turns into a place on the sprite
 * and `sourceOf` into a place in the picture. Crop and mirroring touch only the second, so they
 * never move the sprite's corners.
 */
#include "engine/scene/sprite.h"

#include "engine/resources/assets.h"
#include "engine/scene/canvas.h"

namespace tortelane {

Sprite::Sprite(const SpriteLayout& layout) : mirrored_(layout.mirrored) {
  setPicture(layout.picture);
  setPosition(layout.at);
  setAnchor(layout.anchor);
  setScale(layout.scale);
  setRotation(layout.rotation);
  setOpacity(layout.opacity);
  setVisible(layout.visible);
}

void Sprite::setPicture(std::string_view name) { setPicture(assets().picture(name)); }

void Sprite::setPicture(PictureRef picture) {
  picture_ = std::move(picture);
  // A new picture drops the old crop and takes its own full size, so `crop` has to come after
  // `setPicture`.
  crop_ = Canvas::kWholePicture;
  setSize(picture_->size);
}

void Sprite::crop(const Rect& pixels) {
  if (!picture_->texture) return;
  const auto [width, height] = picture_->size;
  // The fractions are of the whole picture, even after an earlier crop. In a picture 200 wide, 50
  // pixels from x = 100 give x = 0.5 and width = 0.25.
  crop_ = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
  setSize({pixels.width, pixels.height});
}

void Sprite::draw(Canvas& canvas, const Transform& toWindow) const {
  if (grid_.shifts.empty()) {
    drawArea(canvas, toWindow, Canvas::kWholePicture);
  } else {
    drawGrid(canvas, toWindow);
  }
}

void Sprite::drawArea(Canvas& canvas, const Transform& toWindow, const Rect& area) const {
  canvas.draw(*picture_, Canvas::cornersOf(inPixels(area), toWindow), colour(), sourceOf(area));
}

Rect Sprite::inPixels(const Rect& area) const {
  return {area.x * width(), area.y * height(), area.width * width(), area.height * height()};
}

Rect Sprite::sourceOf(Rect area) const {
  // The negative width makes the source run backwards: the area from 0 to 0.3 reads from 1 back to
  // 0.7, within the crop.
  if (mirrored_) area = {1 - area.x, area.y, -area.width, area.height};
  return {crop_.x + area.x * crop_.width, crop_.y + area.y * crop_.height, area.width * crop_.width,
          area.height * crop_.height};
}

void Sprite::drawGrid(Canvas& canvas, const Transform& toWindow) const {
  const Size cell{1.f / static_cast<float>(grid_.columns), 1.f / static_cast<float>(grid_.rows)};
  for (int row = 0; row < grid_.rows; ++row) {
    for (int column = 0; column < grid_.columns; ++column) {
      const Rect area{static_cast<float>(column) * cell.width,
                      static_cast<float>(row) * cell.height, cell.width, cell.height};
      // A row of cells has one more corner than it has columns, so `shifts` needs (columns + 1) *
      // (rows + 1) entries. With 2 columns, the first cell of row 1 has `low` 3 and `high` 6.
      const int low = row * (grid_.columns + 1) + column;
      const int high = low + grid_.columns + 1;
      Canvas::Corners corners = Canvas::cornersOf(inPixels(area), toWindow);
      // The indices go round the cell from its bottom-left: along the bottom, then back along the
      // top. The shifts are added after `toWindow`, so the sprite's scale and rotation do not
      // affect them.
      for (auto corner = corners.begin(); const int index : {low, low + 1, high + 1, high}) {
        *corner = *corner + grid_.shifts[index];
        ++corner;
      }
      canvas.draw(*picture_, corners, colour(), sourceOf(area));
    }
  }
}

}  // namespace tortelane
