#pragma once

#include "levels/jelly/garnish/garnish_page.h"

namespace tortelane::jelly {

/// The first page. A bottle held over a jelly drips on it and coats it; another syrup takes the
/// place of the first.
class Syrups : public GarnishPage {
 public:
  static constexpr float kScale = 1;

  Syrups(LevelSceneFrame& scene, ServingTable& table, MenuItem& navNext);

 private:
  void pick() override;
  void follow(Vec2 finger) override;
  void putBack() override;
  void pourOn(const Jelly& jelly);
  void drip(Sprite& drop) const;

  MenuItem& navNext;
  Sprite& syrupInHand;
  const std::array<Sprite*, 2> syrupDrops;
  bool syrupVoicePlayed = false;
};

}  // namespace tortelane::jelly
