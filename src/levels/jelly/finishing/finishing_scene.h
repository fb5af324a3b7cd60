#pragma once

#include <optional>

#include "levels/jelly/garnish/serving_table.h"

namespace tortelane {

/// The jelly's last scene: the mixture is poured into moulds, set in the refrigerator, turned out
/// and garnished.
class Ph7_p4_Jelly_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Ph7_p4_Jelly_View>(); }
  Ph7_p4_Jelly_View();

 private:
  using PartBuilder = void (Ph7_p4_Jelly_View::*)();

  void Part4_bg();
  void part5_bg();
  void part6_bg();
  void garnish();
  /// Clears the present part away after a while, and builds the next.
  void level_complete(float wait, PartBuilder next);

  std::optional<jelly::ServingTable> table;
};

}  // namespace tortelane
