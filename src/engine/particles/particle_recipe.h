#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ports/video.h"

namespace tortelane {

class Plist;

/// What a particle definition file says. art/README.md explains each value.
struct ParticleRecipe {
  struct Range {
    float least = 0;
    float most = 0;

    float draw() const;
  };

  explicit ParticleRecipe(const Plist& file);

  /// 0 to 1, at a moment of a particle's life from 0 to 1.
  float opacityAt(float moment) const;

  std::string picture;
  float duration;
  float rate;
  int burst;
  Range life;
  Vec2 area;
  Range direction;
  Range speed;
  Vec2 gravity;
  float drag;
  Range startSize;
  std::optional<Range> endSize;
  Range tilt;
  Range spin;
  std::vector<Colour> colours;
  std::vector<float> opacity;
  Blend blend;
};

}  // namespace tortelane
