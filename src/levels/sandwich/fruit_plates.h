#pragma once

#include <array>
#include <vector>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane::sandwich {

/// The first page of the mixer's panel: five plates of chopped fruit, numbered from 1.
class FruitPlates {
 public:
  /// The plate as it stands at its place, or is carried.
  class Plate {
   public:
    Plate(Node& scene, int fruit);

    bool holds(Vec2 point) const { return dish.holds(point); }
    void take(Vec2 finger) const;
    void follow(Vec2 finger) const;
    void goHome() const;
    /// Tips over the jar, and the pieces tumble in behind its front.
    void pour(int jarFrontZ) const;

    const int fruit;
    Sprite& dish;
    std::array<Sprite*, 4> pieces{};

   private:
    Vec2 home() const;
    Vec2 pieceOffset(std::size_t piece) const;
  };

  explicit FruitPlates(Node& scene);

  const Plate* plateAt(Vec2 point) const;
  void appear(float wait) const;
  /// All but the pieces of `poured`, which stay in the jar.
  void vanish(float wait, const Plate& poured) const;

 private:
  std::vector<Plate> plates;
};

}  // namespace tortelane::sandwich
