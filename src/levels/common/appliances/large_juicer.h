#pragma once

#include <span>

#include "levels/common/appliances/juice_jug.h"
#include "levels/common/appliances/juicer_mixer.h"

namespace tortelane {

/// The juicer close up, with a jug of its own, into which the jar drains. Showing and hiding
/// `jarTop`, the froth in the jar, is left to the recipe.
class LargeJuicer : public JuicerMixer {
 public:
  static constexpr float kScale = 1.28f;

  LargeJuicer(LevelSceneFrame& scene, Vec2 jugAt);

  /// A silent trickle of sugar: a grain shows at each point in turn.
  void trickle(std::string_view grainPicture, int z, std::span<const Vec2> points) const;

  const JuiceJug jug;
  Sprite& jarFill;
  Sprite& jarTop;
  Sprite& jugJuiceTop;

 protected:
  void blend() override;
  void pour() override;
};

}  // namespace tortelane
