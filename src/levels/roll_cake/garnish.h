#pragma once

#include "levels/common/garnish/syrup_and_sprinkles.h"
#include "levels/roll_cake/pieces.h"

namespace tortelane::roll_cake {

/// The second half of part 5: syrup on each of the three pieces, and ten shakes of sprinkles. It
/// begins at the second cut, and its panel appears as the pieces fall apart.
class Garnish : public SyrupAndSprinkles {
 public:
  Garnish(LevelSceneFrame& scene, const Pieces& slices, Callback garnished);

 private:
  void addCoats();
  void Panel_Create_part5();
  void pointAtPageSoon();

  void NavCall(MenuItem& button) override;
  void showTargets() override;
  void toolPicked() override;
  void dropFell() override;

  const Pieces slices;
  bool garnishPromptSaid = false;
  bool sprinklePicked = false;
};

}  // namespace tortelane::roll_cake
