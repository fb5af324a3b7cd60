#pragma once

#include <bitset>
#include <optional>

#include "levels/pancake/step.h"
#include "levels/pancake/stove/pan.h"

namespace tortelane::pancake {

/// Each pancake, in any order, takes two drags: the flipper goes under it, then both go to the
/// plate.
class Plating : public DragStep {
 public:
  static constexpr Vec2 kPlate{693, 596};

  Plating(Kitchen& kitchen, Pan& pan);

  void begin(float hintAfter) override;

 private:
  bool canPick() const override;
  void pick() override;
  void follow() override;
  void release() override;

  Rect flipperTip() const;
  void seekPancake();
  void lift(std::size_t slot);
  /// A loaded flipper stays where she lets it go, as long as she can see it and reach it there.
  void keepInSight(Sprite& pancake);
  void pointAtLoadedFlipper();
  void carry(Sprite& pancake);
  void serve(std::size_t slot);

  Pan& pan;
  Sprite& flipper;
  Sprite& restingFlipper;
  std::bitset<Pan::kPancakes> slotTaken;
  /// The pancake on the flipper.
  std::optional<std::size_t> load;
};

}  // namespace tortelane::pancake
