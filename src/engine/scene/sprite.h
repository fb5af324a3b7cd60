#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/picture.h"
#include "engine/scene/node.h"

namespace tortelane {

/// A node that shows a picture, and has that picture's size.
class Sprite : public Node {
 public:
  /// A mesh over the picture whose corners are shifted, row by row from the bottom-left.
  struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<Vec2> shifts;
  };

  explicit Sprite(const SpriteLayout& layout);

  const std::string& pictureName() const { return picture_->name; }
  void setPicture(std::string_view name);
  void setPicture(PictureRef picture);
  /// Shows only these pixels of the picture, counted from its bottom-left, and takes their size.
  void crop(const Rect& pixels);

  /// Mirroring turns the picture over within the sprite; its children stay where they are.
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  void setGrid(Grid grid) { grid_ = std::move(grid); }

  void draw(Canvas& canvas, const Transform& toWindow) const override;

 protected:
  /// Draws `area`, given in fractions of the sprite.
  void drawArea(Canvas& canvas, const Transform& toWindow, const Rect& area) const;

 private:
  Rect inPixels(const Rect& area) const;
  Rect sourceOf(Rect area) const;
  void drawGrid(Canvas& canvas, const Transform& toWindow) const;

  PictureRef picture_;
  Rect crop_;
  bool mirrored_ = false;
  Grid grid_;
};

}  // namespace tortelane
