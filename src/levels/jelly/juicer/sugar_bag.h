#pragma once

#include "levels/jelly/juicer/ingredient.h"

namespace tortelane::jelly {

/// The sugar follows the milk into the jar, and the lid closes on it.
class SugarBag : public Ingredient {
 public:
  SugarBag(LevelSceneFrame& scene, Bench& bench, Callback added);

 private:
  bool overJar() const override { return package.box().meets(bench.juicer.capClosed.box()); }
  void pour() override;
};

}  // namespace tortelane::jelly
