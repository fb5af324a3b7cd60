#pragma once

#include "engine/scene/sprite.h"

namespace tortelane {

/// The way a bar grows: `Upward` starts at its picture's bottom edge, at full width.
enum class Fill { Upward, Downward, Rightward, Leftward };

/// A picture of which only a percentage shows. It starts at 0, and its box is always the whole.
class ProgressBar : public Sprite {
 public:
  ProgressBar(const SpriteLayout& layout, Fill fill) : Sprite(layout), fill_(fill) {}

  static ProgressBar& addTo(Node& parent, const SpriteLayout& layout, Fill fill) {
    return parent.add<ProgressBar>(layout.z, layout, fill);
  }

  float percent() const { return percent_; }
  /// Held to 0 to 100.
  void setPercent(float percent);

  void draw(Canvas& canvas, const Transform& toWindow) const override;

 private:
  Fill fill_;
  float percent_ = 0;
};

}  // namespace tortelane
