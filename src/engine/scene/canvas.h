#pragma once

#include <array>
#include <vector>

#include "engine/ports/video.h"
#include "engine/resources/picture.h"

namespace tortelane {

class Node;

/// What nodes draw on. It skips whatever is off screen or transparent, and hands the rest to the
/// Video in runs that share a texture.
class Canvas {
 public:
  /// Corners in the window's design space: bottom-left, bottom-right, top-right, top-left.
  using Corners = std::array<Vec2, 4>;
  static constexpr Rect kWholePicture{0, 0, 1, 1};

  Canvas(Video& video, Size pixels);
  Canvas(const Canvas&) = delete;
  ~Canvas() { flush(); }

  static Corners cornersOf(const Rect& area, const Transform& toWindow);

  void drawTree(Node& root);
  /// `part` is in fractions of the picture from its bottom-left; a negative extent mirrors it.
  void draw(const Picture& picture, const Corners& corners, Colour colour,
            const Rect& part = kWholePicture, Blend blend = Blend::Cover);
  void fillWindow(Colour colour);

 private:
  void append(Texture* texture, const Corners& corners, Colour colour, const Rect& part,
              Blend blend);
  void flush();

  Video& video_;
  Transform toPixels_;
  std::vector<Vertex> run_;
  Texture* texture_ = nullptr;
  Blend blend_ = Blend::Cover;
};

}  // namespace tortelane
