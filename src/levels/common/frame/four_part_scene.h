#pragma once

#include "levels/common/frame/level_scene_frame.h"
#include "levels/common/scenery/worktop.h"

namespace tortelane {

/// A recipe that is made in one scene, on the worktop, in four parts: batter, moulds, cooking and
/// decoration. Each part opens with a voice, and there is a pause between one and the next.
class FourPartScene : public LevelSceneFrame {
 protected:
  enum class Part { Batter, Moulds, Cooking, Decoration, Dining };

  explicit FourPartScene(const std::string& analyticsName);

  /// Builds the first part: the last thing that a recipe's constructor does.
  void start();

  virtual void Setup_Background() = 0;
  virtual void Setup_Background_Part2() = 0;
  virtual void Setup_Background_Part3() = 0;
  virtual void Setup_Background_Part4() = 0;
  /// The opening voice of one of the four parts.
  virtual void FirstTime_Start_Sound(Part part) = 0;

  /// Clears the part away under the big burst, and builds the next one after the pause.
  void Full_screen_Particle(float burstAfter);
  /// The same with no burst, and with touch off.
  void Open_Lodding_Screen1();

  /// The end of the dining path, when the tools have been cleared away.
  virtual void serve() {}

  Worktop worktop;

 private:
  void openPart(Part part);
  void closePartAndPause();
  void Close_Lodding_Screen();

  // Behind the finish button, which no touch reaches: see dining_path.cpp.
  void finishEarly();
  void Open_Lodding_Screen();
  void openDinning();
  void openDinning1();

  Part currentPart = Part::Batter;
};

}  // namespace tortelane
