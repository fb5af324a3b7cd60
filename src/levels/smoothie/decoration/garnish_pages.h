#pragma once

#include <array>

#include "levels/smoothie/decoration/counter.h"
#include "levels/smoothie/decoration/glass.h"
#include "levels/smoothie/decoration/item_row.h"

namespace tortelane::smoothie {

/// One page of the garnish panel: five things, any of which may be carried to the glass.
class GarnishPage : public KitchenStep {
 public:
  /// What the pages share.
  struct Work {
    const Counter& counter;
    Glass& glass;
    MenuItem& nextButton;
    bool sprinkleDone = false;
    bool strawDone = false;
    bool fruitDone = false;

    bool noneDone() const { return !sprinkleDone && !strawDone && !fruitDone; }
    bool allDone() const { return sprinkleDone && strawDone && fruitDone; }
  };

  struct Layout {
    ItemRow::Layout row;
    Arrow takeOne;
    Arrow toGlass;
  };

  void onTouchesBegan() final;
  void onTouchesMoved() final;
  void onTouchesEnded() final;

  const ItemRow items;
  /// Points at the first of them.
  const Arrow takeOne;

 protected:
  GarnishPage(LevelSceneFrame& scene, Work& work, const Layout& layout);

  // Each is given the number of the thing in the hand.
  virtual void pick(int number) = 0;
  /// True if it has left the hand for the glass.
  virtual bool carry(int number) = 0;
  virtual void letGo(int number) = 0;

  /// Perhaps some praise, in a second.
  void appration_vocal() const;
  void beckonOnwards() const;

  Work& work;

 private:
  const Arrow toGlass;
  int heldIndex = 0;
};

/// A shaker drops a sprinkle every half second while it moves over the glass, up to six.
class ShakerPage : public GarnishPage {
 public:
  ShakerPage(LevelSceneFrame& scene, Work& work);

 private:
  void pick(int shaker) override;
  bool carry(int shaker) override;
  void letGo(int shaker) override;
  void sprinkle(int shaker);

  Sprite& heldShaker;
  std::array<int, ItemRow::kItems> pillCounts{};
};

/// The straw in the glass stays off the panel until another takes its place.
class StrawPage : public GarnishPage {
 public:
  StrawPage(LevelSceneFrame& scene, Work& work);

 private:
  void pick(int straw) override;
  bool carry(int straw) override;
  void letGo(int straw) override;

  Sprite& heldStraw;
};

/// A piece of fruit for the cream or the rim.
class FruitPage : public GarnishPage {
 public:
  FruitPage(LevelSceneFrame& scene, Work& work);

 private:
  void pick(int fruit) override;
  bool carry(int fruit) override;
  void letGo(int fruit) override;
};

}  // namespace tortelane::smoothie
