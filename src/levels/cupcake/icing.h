#pragma once

#include <functional>
#include <vector>

#include "levels/common/frame/level_scene_frame.h"
#include "levels/cupcake/bakeware.h"

namespace tortelane::cupcake {

/// Part 4 begins: one of five piping cones is carried to each cupcake, and the icing rises out of
/// its cup.
class Icing : public KitchenStep {
 public:
  /// `iced` is called as the second icing lands, with the seconds until the cones leave the panel.
  Icing(LevelSceneFrame& scene, const Cups& cups, std::function<void(float wait)> iced);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

  Sprite& toolPanel;

 private:
  struct Cone {
    Sprite& onPanel;
    /// Unseen: its box takes the pick, and its position is the cone's home.
    Sprite& pickZone;
    int number;
  };

  void addCone(int number);
  bool noneIced() const { return !hasIcing[0] && !hasIcing[1]; }
  void pick(const Cone& cone);
  void ice(int side);
  void Icing_Cone_Action(float seconds);
  void clearPanel(float wait);

  const std::function<void(float)> iced;
  const Cups& cups;
  std::vector<Cone> cones;
  Sprite& heldCone;

  /// Null while the hand is empty.
  const Cone* selectedCone = nullptr;
  std::array<bool, 2> hasIcing{};
};

}  // namespace tortelane::cupcake
