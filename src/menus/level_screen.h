#pragma once

#include <vector>

#include "kit/prelude.h"

namespace tortelane {

/// The level map: a town with ten markers along its road. A tap on one walks the girl there, zooms
/// in and starts that level.
class LevelScreen : public Screen {
 public:
  static ScenePtr createScene() { return makeScene<LevelScreen>(); }
  LevelScreen();

  /// Launches a level, after a moment.
  void navigation(int level);

 private:
  bool onTouchesBegan() override;
  void onKeyReleased() override;

  Sprite& marker(int level) const { return *markers[level - 1]; }
  void addMarkers();
  void press(int level);
  void openAfterRecipe();
  void openAtCurrentLevel();
  void popPinAndListen(float wait);

  void choose(int level);
  void move_Pin();
  void move_Pin_Back();
  void walk(Action step, void (LevelScreen::*next)());
  void arrive();

  void LevelScreenReplace();
  void leaveForTitle(float seconds);

  /// Everything that zooms.
  Layer& mapLayer;
  /// While it runs an action, touches are ignored.
  Sprite& background;
  Sprite& homeButton;
  Sprite& pin;
  std::vector<Sprite*> markers;

  const int entryLevel = globals.whichLevel;
  /// The marker that the pin stands on, or is walking to.
  int pinMarker = 0;
  /// Where the pin last came to rest.
  Vec2 pinPosition;
};

}  // namespace tortelane
