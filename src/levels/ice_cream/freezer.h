#pragma once

#include "levels/ice_cream/blender.h"

namespace tortelane::ice_cream {

/// She carries the blender's jug into the freezer, which shuts and freezes it while a bar fills.
class Freezer : public Stage {
 public:
  /// `shut` is called when the door starts to close.
  Freezer(Stall& stall, Blender& blender, Callback shut);

  void FreezerEntry();
  void FreezerExitEffect();

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  enum class Phase { BlenderInUse, AwaitingJug, JugInside };

  std::array<Sprite*, 3> cabinet() const { return {&shadow, &freezer, &door}; }
  bool awaitingJug() const { return fridgePhase == Phase::AwaitingJug; }
  void pointAtJugSoon();
  void OpenFreezer();
  void putJugIn();
  void CloseFreezer();

  Blender& blender;
  Sprite& shadow;
  Sprite& freezer;
  ParticleSystem& freezingSteam;
  Sprite& door;
  ParticleSystem& freezerReady;
  Sprite& barFrame;
  ProgressBar& freezeBar;

  Phase fridgePhase = Phase::BlenderInUse;
  Vec2 dragHome;
};

}  // namespace tortelane::ice_cream
