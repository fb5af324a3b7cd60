#pragma once

#include "levels/common/garnish/syrup_and_sprinkles.h"
#include "levels/common/physics/physics_scaffold.h"
#include "levels/sandwich/makings.h"

namespace tortelane::sandwich {

/// Part 5: syrup and sprinkles on the finished sandwich, which the child may also pull about.
class Garnish : public SyrupAndSprinkles {
 public:
  Garnish(LevelSceneFrame& scene, const Makings& makings, Callback garnished);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void update(float seconds) override;

 private:
  Sprite& stackSandwich(const Makings& makings);
  void pokeProps() const;
  void praiseUnlessFinished() const;

  void NavCall(MenuItem& button) override;
  void toolPicked() override { scene.stopActions(); }
  void showTargets() override;
  void bottleAwayFromFood() override { heldSyrup.straighten(); }
  void coatFilled(const Node& food) override;
  void sprinklesFinished() override { praiseUnlessFinished(); }
  Vec2 carryShaker(Sprite& shaker) const override;

  Sprite& breadProp;
  Sprite& milkProp;
  /// The bottom slice, which carries all the rest.
  Sprite& slice1;
  Sprite& toolPanel;
  PhysicsScaffold physics;

  /// Off from a touch on the panel until a tool moves or the finger lifts.
  bool physicsOn = true;
  bool garnishPromptSaid = false;
};

}  // namespace tortelane::sandwich
