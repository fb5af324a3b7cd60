#pragma once

#include "kit/prelude.h"

namespace tortelane {

/// The jug under the juicer's spout. Its juice rides on its back, behind its front.
struct JuiceJug {
  JuiceJug(Node& scene, Vec2 at, int backZ, int frontZ, float scale = 1)
      : back(scene.addSprite(
            {.picture = "Ph2_p2_Jug-Back.png", .at = at, .z = backZ, .scale = scale})),
        front(scene.addSprite(
            {.picture = "Ph2_p2_Jug-Front.png", .at = at, .z = frontZ, .scale = scale})),
        jugFill(
            ProgressBar::addTo(back, {numbered(kJuices, 1), back.size().centre()}, Fill::Upward)) {}

  void setPosition(Vec2 at) const {
    back.setPosition(at);
    front.setPosition(at);
  }
  void setZ(int backZ, int frontZ) const {
    back.setZ(backZ);
    front.setZ(frontZ);
  }
  /// In time with a juicer that has just been switched off.
  void fillWith(int fruit) const {
    jugFill.setPicture(numbered(kJuices, fruit));
    jugFill.run(sequence(delay(2), progressFromTo(5, 0, 100)));
  }

  Sprite& back;
  Sprite& front;
  ProgressBar& jugFill;

 private:
  static constexpr std::string_view kJuices = "Ph2_p2_Fruit_{}-Juice-Fill.png";
};

}  // namespace tortelane
