#pragma once

#include <optional>

#include "levels/fruit_candy/kitchen.h"

namespace tortelane {

namespace fruit_candy {
class FruitChoice;
class Dipping;
class Decoration;
}  // namespace fruit_candy

/// Level 3, the fruit candy: fruits and sticks, syrup on the stove, dipping and decoration, all in
/// one scene.
class Phase_3_Fruit_Extravaganza_View : public LevelSceneFrame {
 public:
  static ScenePtr createScene() { return makeScene<Phase_3_Fruit_Extravaganza_View>(); }
  Phase_3_Fruit_Extravaganza_View();

  // Most drops close the touch gate under the finger, so its lift is never heard of.
  void Touch_On() override;

 private:
  enum class Part { FruitsAndSticks, Stove, Dipping, Decoration, Dining };

  void onTouchesEnded() override;

  void Create_Part_1();
  void PopupCreate();
  void chooseSticks();
  void ClosePart_1();
  void Create_Part_2();
  void ClosePart_2() { Close_Part(); }
  void Create_Part_3();
  void ClosePart_3() { Close_Part(); }
  void Create_Part_4();

  /// The current part is done.
  void checkLevelComplete();
  void checkLevelCompleteAfter(float seconds);
  /// Builds the part after the last one done.
  void Open_Lodding_Screen();

  // No touch reaches these: see dining_path.cpp.
  void finishEarly();
  void startAgain();
  void Close_Lodding_Screen();
  void openDinning();
  void openDinning1();
  static void Bg_ObjectSound();

  Sprite& background;
  Sprite& table;
  Sprite& toolPanel;
  Sprite& cloth;
  Sprite& tray;
  const std::array<Sprite*, 2> props;

  Part currentPart = Part::FruitsAndSticks;
  /// The last one that was finished.
  std::optional<Part> partDone;
  fruit_candy::Choices choices;
  fruit_candy::FruitChoice* fruitChoice = nullptr;
  fruit_candy::Dipping* dipping = nullptr;
  fruit_candy::Decoration* decoration = nullptr;
};

}  // namespace tortelane
