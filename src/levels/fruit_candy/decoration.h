#pragma once

#include "levels/common/garnish/syrup_and_sprinkles.h"
#include "levels/common/physics/physics_scaffold.h"
#include "levels/fruit_candy/candy_fruit.h"

namespace tortelane::fruit_candy {

/// Part 4: the two candies drop onto the counter for their syrup and sprinkles. With no tool in her
/// hand the child may fling them about.
class Decoration : public SyrupAndSprinkles {
 public:
  Decoration(LevelSceneFrame& scene, Sprite& toolPanel, const Candies& candyFruits,
             Callback decorated);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void update(float seconds) override;

  /// For the dining path.
  void serve();

 private:
  void NavCall(MenuItem& button) override;
  void showTargets() override;
  void hideHints() override;
  void toolPicked() override;
  void coatFilled(const Node& food) override { sparkle(scene, food.position()); }

  const Candies& candyFruits;
  /// They ride on the candies.
  std::vector<HintAnimation*> fruitHints;
  PhysicsScaffold physics;
  /// Off from the pick of a tool until its first move.
  bool physicsOn = true;
  bool page5VoicePlayed = false;
};

}  // namespace tortelane::fruit_candy
