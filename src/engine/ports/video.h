#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace tortelane {

/// Pixels that a Video can draw.
class Texture {
 public:
  virtual ~Texture() = default;
  /// Finishes loading, if that is still to do. False when the pixels are not to be had.
  virtual bool prepare() = 0;
};

/// A corner of a quad: in the target's pixels and in the texture's 0 to 1, both from the top-left.
struct Vertex {
  Vec2 position;
  Colour colour;
  Vec2 source;
};

enum class Blend { Cover, Add };
enum class Align { Left, Centre, Right };

struct TextRequest {
  std::string text;
  std::string fontPath;
  float fontSize;
  bool bold;
  Align align;
  float wrapWidth;  ///< 0 for one line.
};

struct TypesetText {
  std::unique_ptr<Texture> texture;  ///< White on clear. Null when the font is unusable.
  Size size;
};

/// The port for pictures, text and drawing.
class Video {
 public:
  virtual ~Video() = default;

  /// Returns at once; the file may be decoded in the background or when it is first drawn.
  virtual std::unique_ptr<Texture> load(const std::string& path) = 0;
  virtual TypesetText typeset(const TextRequest& request) = 0;

  /// Draws quads of four vertices each, in order round the quad; untextured if `texture` is null.
  virtual void draw(Texture* texture, std::span<const Vertex> quads, Blend blend) = 0;

  /// Paints one frame: `paint` is told the size of the cleared target and calls draw().
  using Painter = std::function<void(Size pixels)>;
  virtual void present(const Painter& paint) = 0;
  /// The same into a PNG file. False if it could not be written.
  virtual bool capture(Size pixels, const std::string& path, const Painter& paint) = 0;
};

}  // namespace tortelane
