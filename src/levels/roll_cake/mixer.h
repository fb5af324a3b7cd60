#pragma once

#include <array>

#include "levels/common/appliances/jam_juicer.h"

namespace tortelane::roll_cake {

/// Part 2: milk and then sugar join the fruit in the juicer, which blends them into jam and pours
/// it into the jug.
class Mixer : public KitchenStep {
 public:
  Mixer(LevelSceneFrame& scene, int fruit, Callback poured);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void Close_Part() override;

 private:
  /// One picture stands on the table, and another takes over in the hand.
  struct Ingredient {
    Sprite& panelTool;
    Sprite& handTool;
    std::string_view prompt;
    bool promptSaid = false;
  };

  void Create_Tool_Panel();
  static void slideIn(Ingredient& ingredient, float wait);
  void pick(Ingredient& ingredient);

  void ActionOnOtherPanel(const Ingredient& ingredient);
  void pourMilk();
  void pourSugar();
  void closeJarAfter(float wait);

  void blend();
  void pour();

  const int fruit;
  const Callback poured;

  JamJuicer juicer;
  std::array<Sprite*, 4> fruitPieces{};
  Ingredient milk;
  Ingredient sugar;
  Sprite& milkPour;
  Ingredient* heldTool = nullptr;
};

}  // namespace tortelane::roll_cake
