#pragma once

#include "levels/pancake/dragged_tool.h"

namespace tortelane::pancake {

/// A container that stands on its shadow, and is tipped over a bowl for a second.
class Ingredient : public DraggedTool {
 protected:
  Ingredient(Kitchen& kitchen, const Handling& handling, const SpriteLayout& container,
             const SpriteLayout& shadow);

  void addCap(std::string_view picture);
  /// Takes off its cap, if it has one, pours, and goes home.
  void tip(Vec2 at, int z, float rotation);

 private:
  void pick() override;
  void release() override;

  Sprite& shadow;
  Sprite* cap = nullptr;
};

/// It comes with the medium bowl that it fills.
class MilkCan : public Ingredient {
 public:
  explicit MilkCan(Kitchen& kitchen);

 private:
  void use() override;
  void stop_particle();

  Sprite& milkLayer;
  ParticleSystem& stream;
  EffectId milkPourId = 0;
};

class VinegarBottle : public Ingredient {
 public:
  explicit VinegarBottle(Kitchen& kitchen);

 private:
  void use() override;

  Sprite& drop;
};

class CocoaBox : public Ingredient {
 public:
  CocoaBox(Kitchen& kitchen, FillBowl fillBowl);

 private:
  void use() override;

  const FillBowl fillBowl;
  ParticleSystem& powder;
};

}  // namespace tortelane::pancake
