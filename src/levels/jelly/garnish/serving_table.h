#pragma once

#include <array>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane::jelly {

/// One of the two set jellies, and what has been put on it.
struct Jelly {
  /// Where each garnish has to be brought, and what goes with that.
  struct Place {
    Vec2 at;
    float fruitHeight;
    Rect syrupTarget, sprinkleTarget, fruitTarget;
    Vec2 syrupBurst;
    Vec2 arrow, fruitArrow;
  };

  Jelly(Node& scene, const Place& place, HintAnimation& hint);

  void pointAtIt(Vec2 from, float wait = 0.05f) const {
    hint.ShowArrowHint(from, 310, wait, BobUpLeft);
  }
  void coatWith(int syrup) const;
  void topWith(int number);

  bool hasSyrup() const { return cream.visible(); }
  bool coated() const { return cream.opacity() == 255; }
  bool hasPills() const { return pillCounts != decltype(pillCounts){}; }
  bool hasFruit() const { return fruitNumber != 0; }

  const Place& place;
  /// The layer of its own arrow.
  HintAnimation& hint;
  Sprite& body;
  Sprite& cream;
  Sprite& fruit;
  /// By shaker.
  std::array<int, 5> pillCounts{};
  int fruitNumber = 0;
};

/// The party table on which the jellies are turned out and garnished.
class ServingTable {
 public:
  /// The scene needs three hint layers: the second and third become the jellies' own.
  explicit ServingTable(LevelSceneFrame& scene);

  void wobblePropAt(Vec2 finger) const;
  /// The box in which a held tool works, if it works at that point.
  Rect probeAt(Vec2 point) const;

  using Test = bool (Jelly::*)() const;
  bool either(Test test) const { return (jellies[0].*test)() || (jellies[1].*test)(); }
  bool both(Test test) const { return (jellies[0].*test)() && (jellies[1].*test)(); }

  // In the order in which they are added to the scene.
  Sprite& garnishBackground;
  Sprite& toolPanel;
  Sprite& milkCarton;
  Sprite& yellowBottle;
  /// Left and right.
  std::array<Jelly, 2> jellies;

 private:
  Sprite& garnishProbe;
};

}  // namespace tortelane::jelly
