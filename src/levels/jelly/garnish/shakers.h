#pragma once

#include "levels/jelly/garnish/garnish_page.h"

namespace tortelane::jelly {

/// The second page. A shaker moved over a jelly leaves a pinch of sprinkles every half second, up
/// to six of its kind.
class Shakers : public GarnishPage {
 public:
  static constexpr float kScale = 0.8f;

  Shakers(LevelSceneFrame& scene, ServingTable& table, MenuItem& navNext);

 private:
  void pick() override;
  void follow(Vec2 finger) override;
  void putBack() override;
  void shakeOver(Jelly& jelly);
  std::string pillPicture() const;

  MenuItem& navNext;
  Sprite& sprinkleInHand;
};

}  // namespace tortelane::jelly
