#pragma once

#include "levels/jelly/garnish/garnish_page.h"

namespace tortelane::jelly {

/// The third page. A fruit brought to a jelly stays on top of it, until another takes its place and
/// sends it back to the panel.
class Toppers : public GarnishPage {
 public:
  static constexpr float kScale = 0.8f;

  Toppers(LevelSceneFrame& scene, ServingTable& table);

 private:
  void pick() override;
  void follow(Vec2 finger) override;
  void putBack() override;
  void setOn(Jelly& jelly);
};

}  // namespace tortelane::jelly
