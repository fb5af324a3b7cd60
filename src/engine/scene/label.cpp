/*
 * Typesets the text once, at construction, into a texture that is then drawn like any picture,
 * tinted with the node's colour.
 */
#include "engine/scene/label.h"

#include "engine/resources/assets.h"
#include "engine/scene/canvas.h"

namespace tortelane {

Label::Label(std::string_view text, const LabelStyle& style, Vec2 position) : align_(style.align) {
  auto [texture, size] = assets().typeset(style.font, {.text = std::string(text),
                                                       .fontSize = style.size,
                                                       .bold = style.bold,
                                                       .align = style.align,
                                                       .wrapWidth = style.box.width});
  rendered_ = {std::string(text), size, std::move(texture)};
  // Without a box the node is as large as its text, so no space is left to align in.
  setSize(style.box == Size{} ? size : style.box);
  setTint(style.colour);
  setPosition(position);
}

void Label::draw(Canvas& canvas, const Transform& toWindow) const {
  const auto [textWidth, textHeight] = rendered_.size;
  const float spare = width() - textWidth;
  // For a text 120 wide in a box of 200, 80 is spare: left starts at 0, centre at 40, right at 80.
  const float left = align_ == Align::Left ? 0 : align_ == Align::Centre ? spare / 2 : spare;
  const Rect area{left, height() - textHeight, textWidth, textHeight};
  canvas.draw(rendered_, Canvas::cornersOf(area, toWindow), colour());
}

}  // namespace tortelane
