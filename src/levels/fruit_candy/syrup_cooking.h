#pragma once

#include "levels/common/appliances/gas_stove.h"
#include "levels/common/garnish/tool_page.h"
#include "levels/fruit_candy/ingredient.h"

namespace tortelane::fruit_candy {

/// Part 2: water and sugar go into the bowl, the stove is lit, one flavour or several colour the
/// syrup, and the stove is switched off.
class SyrupCooking : public KitchenStep {
 public:
  SyrupCooking(LevelSceneFrame& scene, Sprite& toolPanel, Choices& choices, Callback cooked);

  void onTouchesBegan() override;
  void onTouchesMoved() override { carry(Finger::Moving); }
  void onTouchesEnded() override { carry(Finger::Lifted); }
  void Close_Part() override;

 private:
  Sprite& addBowl();
  void carry(Finger finger);
  void Water_Jug_Animation();
  void Sugar_Animation();

  void answerButton();
  void EnterToolPanel(float wait);
  void pickFlavour();
  void pourFlavour(Finger finger);
  void ChangeWater();
  void pointAtOffButton(Finger finger);
  void sendFlavourBack();

  Sprite& toolPanel;
  Choices& choices;
  const Callback cooked;

  GasStove stove;
  Sprite& stoveWater;
  Ingredient jug;
  Sprite& waterFlow;
  Ingredient sugar;
  const ToolPage flavourItems;
  Sprite& flavourDrop;
  /// The bottle in the hand, or 0.
  int heldFlavour = 0;
};

}  // namespace tortelane::fruit_candy
