#pragma once

#include <optional>

#include "levels/jelly/juicer/bench.h"

namespace tortelane {

/// The jelly's first scene after the fruit chooser: the jug goes under the juicer, milk and sugar
/// go in, and the mixture is blended.
class Phase_7_Jelly_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase_7_Jelly_View>(); }
  Phase_7_Jelly_View();

 private:
  void Set_Bg();
  void Set_juicer() { bench.emplace(*this); }
  void addMilk();
  void addSugar();
  void blend();
  void level_complete();

  std::optional<jelly::Bench> bench;
};

}  // namespace tortelane
