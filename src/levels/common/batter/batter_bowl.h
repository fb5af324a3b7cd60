#pragma once

#include <array>

#include "levels/common/frame/drag_to_target.h"

namespace tortelane {

/// Flour, sugar, water and an egg go into a bowl one by one; two taps crack the egg, and the mixer
/// stirs the batter five times.
class BatterBowl : public KitchenStep {
 public:
  struct Recipe {
    DragToTarget::Tool flour, sugar, jug, egg, mixer;
    float firstArrowAfter;
    /// Where the empty flour packet is set down before it leaves.
    Vec2 flourSetDown;
    float jugArrowAfter;
    Arrow eggInBowlArrow;
    float mixerLock;
    Arrow stirArrow;
    float stirArrowAfter;
    int stirArrowLayer;
    /// For the first crack and the third stir.
    void (*praise)();
  };

  /// The scene needs two hint layers. `mixed` is called at the fifth stir.
  BatterBowl(LevelSceneFrame& scene, const Recipe& recipe, Callback mixed);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  std::array<DragToTarget*, 5> tools() {
    return {&flourPacket, &sugarPacket, &waterJug, &egg, &mixer};
  }
  HintAnimation& eggHint() const { return scene.hint(1); }
  Sprite& addTool(const DragToTarget::Tool& tool, SpriteLayout layout);
  void bringIn(DragToTarget& next, float after, float arrowAfter);

  void pourFlour();
  void Flour_Animation();
  void pourSugar();
  void Sugar_Animation();
  void pourWater();
  void Water_Jug_Animation();
  void setEggOnBowl();
  void crackEgg();
  void Egg_Complete_Action();
  void setMixerInBowl();
  void stir();
  void Stop_Sound_part1() const { audio().stop(stirSound); }

  const Recipe recipe;
  const Callback mixed;

  // In the order in which they are added to the scene.
  Sprite& bowlShadow;
  Sprite& bowlBack;
  Sprite& batter;
  Sprite& eggYolk;
  DragToTarget mixer;
  Sprite& bowlFront;
  DragToTarget flourPacket;
  Sprite& pouringFlour;
  Sprite& flourFlow;
  DragToTarget sugarPacket;
  Sprite& pouringSugar;
  DragToTarget waterJug;
  Sprite& waterStream;
  DragToTarget egg;
  Sprite* batterMix = nullptr;

  int eggTaps = 0;
  int stirCount = 0;
  EffectId stirSound = 0;
};

}  // namespace tortelane
