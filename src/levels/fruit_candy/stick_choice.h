#pragma once

#include "levels/fruit_candy/kitchen.h"

namespace tortelane::fruit_candy {

/// Part 1, second half: she takes sticks from five boxes and pushes one into each fruit. Until the
/// second is in, she may swap the left fruit's stick for another.
class StickChoice : public KitchenStep {
 public:
  StickChoice(LevelSceneFrame& scene, Sprite& toolPanel, Choices& choices, Callback chosen);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  void EnterToolPanel(float wait);
  void ExitToolPanel(float wait);
  Sprite& heldStick() const { return *heldSticks.at(sticksPlaced); }
  bool stickInFruit(int place) const { return choices.selectedSticks[place] != 0; }
  void pick(int stick);
  bool drop(Finger finger);
  void pushIn(int place, Finger finger);
  void swapFirstStick(int stick);
  void sendBack();

  Sprite& toolPanel;
  Choices& choices;
  const Callback chosen;

  std::array<Sprite*, kChoices> stickBoxes{};
  /// In the order in which they are used.
  std::array<Sprite*, kCandies> heldSticks{};
  /// The stick in the hand, or 0.
  int selectedTool = 0;
  int sticksPlaced = 0;
};

}  // namespace tortelane::fruit_candy
