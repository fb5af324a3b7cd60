#pragma once

#include <optional>

#include "levels/common/frame/four_part_scene.h"
#include "levels/common/physics/physics_scaffold.h"
#include "levels/cupcake/bakeware.h"

namespace tortelane {

/// Level 4, the cupcake: batter, paper cases, the oven, then icing and garnish, all in one scene.
class Phase_4_Cupcake_View : public FourPartScene {
 public:
  static ScenePtr createScene() { return makeScene<Phase_4_Cupcake_View>(); }
  Phase_4_Cupcake_View();

 private:
  void Setup_Background() override;
  void Setup_Background_Part2() override;
  void Setup_Background_Part3() override;
  void Setup_Background_Part4() override;
  void Panel_Create_part4(float wait);
  void FirstTime_Start_Sound(Part part) override;
  /// Behind the finish button, which no touch reaches.
  void serve() override;
  void Create_Cup() { bakeware.emplace(*this); }
  void layTable();

  // Nothing calls these: see unused_physics.cpp.
  void CreateWorld();
  void AddBox(std::string_view picture, std::string_view shape, Vec2 at, int tag);
  void stepWorld(float seconds);

  const std::array<Sprite*, 2> props;
  /// From part 2 on.
  std::optional<cupcake::Bakeware> bakeware;
  Sprite* toolPanel = nullptr;
  std::optional<PhysicsScaffold> physics;
};

}  // namespace tortelane
