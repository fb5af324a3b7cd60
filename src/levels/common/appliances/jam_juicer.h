#pragma once

#include "levels/common/appliances/large_juicer.h"

namespace tortelane {

/// The large juicer in which fruit, milk and sugar become a spread, with its jug already in place.
/// Like `jarTop`, `jarTop2` is the recipe's to take away at the pour.
class JamJuicer : public LargeJuicer {
 public:
  /// A carton or a packet pours once its box covers this point.
  static constexpr Vec2 kPourPoint{278, 599};
  static constexpr Vec2 kJarMouth{494, 599};

  explicit JamJuicer(LevelSceneFrame& scene);

  /// For a carton or a packet in the hand: it tips behind the jar, pours, and straightens again.
  static Action tipMilk();
  static Action tipSugar();
  /// Piece 1 to 4 of a fruit, and the scale at which that fruit's pieces are shown.
  static std::string piecePicture(int fruit, int piece);
  static float pieceScale(int fruit) { return fruit == 3 ? 0.5f : 1; }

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
