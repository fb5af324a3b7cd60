#pragma once

#include <optional>

#include "levels/smoothie/decoration/counter.h"
#include "levels/smoothie/decoration/glass.h"

namespace tortelane {

/// The smoothie's last scene: a glass, the three juices, cream, and the garnish.
class Phase2_Smoothie_Decoration_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase2_Smoothie_Decoration_View>(); }
  Phase2_Smoothie_Decoration_View();

 private:
  void onTouchesEnded() override;

  void pourInto(int chosenGlass);
  void Show_toolPanel();
  void Decoration_Panel();
  void finish();

  // Behind the serve button, which no touch reaches: see dining_path.cpp.
  void openDinning();
  void openDinning1();
  void Open_Lodding_Screen();
  void Close_Lodding_Screen() {}

  const smoothie::Counter counter;
  std::optional<smoothie::Glass> glass;
};

}  // namespace tortelane
