#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane::sandwich {

/// Part 3: a piece of bread goes from the plate into the pan, and fries golden in the butter.
class Frying : public KitchenStep {
 public:
  /// The sizzling goes on until `fried` silences it.
  Frying(LevelSceneFrame& scene, int bread, Callback fried);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  enum class State { OnPlate, Carried, InPan, Nudged };

  void pick(Sprite& piece);
  void putInPan();
  void pointLater(const Arrow& arrow);
  void Part3_Start_BreadAni();
  void turnGolden();

  const int bread;
  const Callback fried;

  // In the order in which they are added to the scene.
  Sprite& plate;
  Sprite& breadPiece1;
  Sprite& breadPiece2;
  Sprite& butter;
  Sprite& meltedButter;
  Sprite& bubbles;
  Sprite& panBread;
  Sprite& leftSteam;
  Sprite& rightSteam;

  State state = State::OnPlate;
  Sprite* picked = nullptr;
};

}  // namespace tortelane::sandwich
