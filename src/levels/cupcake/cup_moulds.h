#pragma once

#include <vector>

#include "levels/common/batter/syringe_fill.h"
#include "levels/cupcake/bakeware.h"

namespace tortelane::cupcake {

/// Part 2: two paper cases, each in any of five styles, go onto the tray, and the syringe fills
/// them.
class CupMoulds : public KitchenStep {
 public:
  CupMoulds(LevelSceneFrame& scene, const Bakeware& bakeware, Callback filled);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  void addStyles();
  bool allPlaced() const { return placedCount == cups.size(); }
  const Cup& nextCup() const { return cups.at(placedCount); }

  void pickCup(int style);
  void carryCup();
  void placeCup(int slot);
  void emptyHand();
  void bringSyringe();
  void Injection_Call_Part2();
  void fillLeftCup();
  void fillRightCup();

  const Callback filled;
  const Cups& cups;
  SyringeFill injection;
  std::vector<Sprite*> styles;

  /// The style on the panel whose cup is in the hand.
  Sprite* selectedStyle = nullptr;
  /// The cup in the left and in the right slot.
  std::array<const Cup*, 2> slots{};
  std::size_t placedCount = 0;
};

}  // namespace tortelane::cupcake
