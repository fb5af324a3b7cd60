#pragma once

#include <vector>

#include "levels/common/appliances/juice_jug.h"
#include "levels/common/appliances/juicer_mixer.h"
#include "levels/smoothie/juicer/fruit_plate.h"

namespace tortelane::smoothie {

/// Three turns at the juicer: lid up, fruit in, lid down, a jug under the spout, on, off, and the
/// full jug back to its place. Any plate goes with any jug.
class Juicing : public KitchenStep {
 public:
  Juicing(LevelSceneFrame& scene, Callback juiced);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

  struct JugPlace {
    Vec2 home;
    int backZ, frontZ;
    Vec2 shadow;
    Vec2 arrow;
  };

 private:
  /// What the child is to do next.
  enum class Task { OpenLid, BringPlate, CloseLid, BringJug, WorkSwitch, TakeJug };

  struct Jug : JuiceJug {
    Jug(Node& scene, const JugPlace& place);
    void goHome() const;

    const JugPlace& place;
    Sprite& shadow;
    bool jugUsed = false;
  };

  void Set_Juicer();
  void Create_Tool_Panel();

  void openLid();
  void pickPlate();
  void carryPlate();
  void closeLid();
  void pickEmptyJug();
  void carryJug();
  void standJug();
  void switchOn();
  void switchOff();
  void pickFullJug();
  void bringJugHome();
  void letJugGo();

  const Callback juiced;
  JuicerMixer mixer;
  ProgressBar& jarFill;
  std::vector<Jug> jugs;
  std::vector<FruitPlate> fruitPlates;

  Task juicerStep = Task::OpenLid;
  FruitPlate* draggedPlate = nullptr;
  FruitPlate* plateInJar = nullptr;
  Jug* draggedJug = nullptr;
  Jug* currentJug = nullptr;
  EffectId switchOnVoiceId = 0;
  bool fruitVoicePlayed = false;
  bool repeatVoicePlayed = false;
};

}  // namespace tortelane::smoothie
