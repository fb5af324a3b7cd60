#pragma once

#include <vector>

#include "levels/common/frame/choice_popup.h"
#include "levels/fruit_candy/kitchen.h"

namespace tortelane::fruit_candy {

/// Part 1, first half: the child drags two of five fruits from their plates onto the tray.
class FruitChoice : public KitchenStep {
 public:
  FruitChoice(LevelSceneFrame& scene, Sprite& toolPanel, Choices& choices, Callback chosen);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

  /// Puts up the sign that asks her to choose. Her first pick sends it away.
  void askToChoose(const ChoicePopup::Layout& layout);

 private:
  void EnterToolPanel(float wait);
  void ExitToolPanel(float wait);
  bool fruitOnTray(int place) const { return choices.selectedFruits[place] != 0; }
  bool touches(int index) const;
  void pick(int fruit);
  void Create_Used_Fruits(int fruit);
  bool drop(Finger finger);
  void setOnTray(int place, Finger finger);
  void sendBack();

  Sprite& toolPanel;
  Choices& choices;
  const Callback chosen;
  ChoicePopup* sign = nullptr;

  std::array<Sprite*, kChoices> fruitPlates{};
  std::array<Sprite*, kChoices> plateFruits{};
  /// The layers of the fruit in the hand. Each pick has its own, so that a fruit chosen twice does
  /// not leave its first place empty.
  std::vector<Sprite*> fruitPieces;
  /// The fruit in the hand, or 0.
  int selectedTool = 0;
  int fruitsPlaced = 0;
};

}  // namespace tortelane::fruit_candy
