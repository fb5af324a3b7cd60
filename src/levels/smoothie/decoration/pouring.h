#pragma once

#include <array>
#include <optional>

#include "levels/smoothie/decoration/glass.h"

namespace tortelane::smoothie {

/// The three jugs slide in, and are emptied into the glass in any order.
class Pouring : public KitchenStep {
 public:
  /// `lastPourBegun` is called when the third jug starts to pour.
  Pouring(LevelSceneFrame& scene, Glass& glass, Callback lastPourBegun);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  void pour(int jug);
  void endPour(int jug);
  void water_pour_sound() { pourSoundId = audio().loop("ph1_p1_water pour in bowl.mp3"); }
  void stop_waterpour() const { audio().stop(pourSoundId); }

  Glass& glass;
  const Callback lastPourBegun;
  std::array<Sprite*, kFruits> jugs{};
  std::array<Sprite*, kFruits> jugShadows{};

  std::optional<int> heldJugIndex;
  std::array<bool, kFruits> poured{};
  bool pourVoicePlayed = false;
  EffectId pourSoundId = 0;
};

}  // namespace tortelane::smoothie
