#pragma once

#include <array>

#include "levels/common/frame/level_scene_frame.h"
#include "levels/sandwich/makings.h"

namespace tortelane::sandwich {

/// Part 4: three slices drop onto the tray in turn, and the spoon spreads the mixture on the lower
/// two.
class Spreading : public KitchenStep {
 public:
  /// `spread` is called as the top slice starts to fall.
  Spreading(LevelSceneFrame& scene, const Makings& makings, Callback spread);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  /// Returns the spoon in the bowl, which comes last.
  Sprite& layTable(const Makings& makings);
  bool finished() const { return spreadSlice == creams.size(); }
  void pointAtSpoonLater();
  Vec2 spoonTip() const;
  void dropSlice(Vec2 to);
  void finishSlice();
  void putSpoonBack();

  const Callback spread;

  std::array<Sprite*, 3> slices{};
  std::array<Sprite*, 2> creams{};
  Sprite& spoonInBowl;
  Sprite& spoonInHand;

  /// The index of the slice on top of the stack.
  std::size_t spreadSlice = 0;
  bool spoonHeld = false;
  EffectId spreadSoundId = 0;
};

}  // namespace tortelane::sandwich
