#pragma once

#include "engine/resources/picture.h"

namespace tortelane {

class Canvas;

/// How one scene gives way to the next: a curtain closes over the old and opens on the new.
class Transition {
 public:
  /// A cut.
  Transition() = default;
  /// Through black.
  static Transition fade(float seconds);
  /// Through a picture with a hole in it, which shrinks onto the centre and grows again.
  static Transition roundFade(float seconds);

  void advance(double seconds) { elapsed_ += seconds; }
  bool over() const;
  bool showsOldScene() const { return elapsed_ < duration_ / 2; }
  void drawCurtain(Canvas& canvas) const;

 private:
  double duration_ = 0;
  double elapsed_ = 0;
  PictureRef iris_;
};

}  // namespace tortelane
