#pragma once

#include <array>
#include <vector>

#include "levels/ice_cream/flavour.h"
#include "levels/ice_cream/stall.h"

namespace tortelane::ice_cream {

/// She switches the blender on, the milk takes on its flavour's colour, and she switches it off. If
/// she does so too early, it goes on from there the next time.
class Blender : public Stage {
 public:
  Blender(Stall& stall, Callback blended);

  void appear(Flavour flavour);
  /// Makes room for the freezer.
  void JuicerExitEffect();
  /// Leaves for good, without its jug.
  void leave();

  void onTouchesBegan() override;

  // For the freezer, which stands on the same layer and takes the jug.

  Layer& layer() const { return blenderLayer; }
  /// Its back, its contents and its front.
  std::array<Sprite*, 3> jug() const { return {&jugBack, &juiceColour, &jugFront}; }
  void liftJug();
  void returnJug(Vec2 home);

 private:
  enum class State { Idle, Running, Done };

  void StartJuicerMachine();
  void JuiceMixing();
  void askToSwitchOff();
  void StopJuicerMachine();
  bool colourFull() const;
  bool blenderRunning() const { return state == State::Running; }
  bool blendDone() const { return state == State::Done; }

  Layer& blenderLayer;
  Sprite& body;
  Sprite& powerSwitch;
  Sprite& jugBack;
  Sprite& emptyJuice;
  Sprite& juiceColour;
  Sprite& blade;
  Sprite& jugFront;
  /// The drops and the bits of each flavour.
  std::array<std::vector<ParticleSystem*>, kFlavourCount> churns;

  State state = State::Idle;
  Flavour dishFruit = Flavour::Banana;
  bool bladeFlipped = false;
  EffectId motorSound = 0;
};

}  // namespace tortelane::ice_cream
