#pragma once

#include <string>
#include <string_view>

#include "engine/resources/picture.h"
#include "engine/scene/node.h"

namespace tortelane {

struct LabelStyle {
  /// A font file, or the name of a system font.
  std::string_view font;
  float size;
  Colour colour = kWhite;
  bool bold = false;
  Align align = Align::Centre;
  /// With a box the text wraps at its width and hangs from its top; without, it is one line.
  Size box;
};

/// A node that shows a text.
class Label : public Node {
 public:
  Label(std::string_view text, const LabelStyle& style, Vec2 position);

  const std::string& text() const { return rendered_.name; }

  void draw(Canvas& canvas, const Transform& toWindow) const override;

 private:
  Picture rendered_;
  Align align_;
};

}  // namespace tortelane
