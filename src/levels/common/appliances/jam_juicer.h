#pragma once

#include "levels/common/appliances/large_juicer.h"

namespace tortelane {

/// The large juicer in which fruit, milk and sugar become a spread, with its jug already in place.
/// Like `jarTop`, `jarTop2` is the recipe's to take away at the pour.
class JamJuicer : public LargeJuicer {
 public:
  explicit JamJuicer(LevelSceneFrame& scene);

  /// With its sound.
  void closeLidAfter(float wait);
  /// Plays the stream of milk on a hidden sprite, and its sound for at most `soundSeconds`.
  static void streamMilk(Sprite& stream, float soundSeconds);
  /// The milk rises in the jar, and is topped by `jarTop2`.
  void fillWithMilk() const;

  Sprite& jarShadow;
  Sprite& jarBack;
  Sprite& jarTop2;

 private:
  void showLid(bool open) override;
};

}  // namespace tortelane
