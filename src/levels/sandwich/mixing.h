#pragma once

#include <functional>

#include "levels/sandwich/fruit_plates.h"
#include "levels/sandwich/mix_ins.h"

namespace tortelane::sandwich {

/// Part 2: a plate of fruit and at least one mix-in go into the juicer, which is then switched on,
/// and off again to pour the mixture.
class Mixing : public KitchenStep {
 public:
  Mixing(LevelSceneFrame& scene, std::function<void(int fruit)> poured);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void Close_Part() override;

 private:
  enum class Page { Plates, MixIns, Locked };

  void Start_Vocal();
  void EnterToolPanel(float wait, std::string_view prompt);
  void ExitToolPanel(float wait);
  static void Bg_ObjectSound() { TapSound(); }
  void openLid();
  void closeLid();

  void pickPlate();
  void pourPlate();
  void putPlateBack();
  void pickMixIn();
  void lockMixIns();
  void armSwitch();
  void switchOn();
  void switchOff();

  const std::function<void(int)> poured;

  JamJuicer juicer;
  Sprite& toolPanel;
  const FruitPlates plates;
  MixIns mixIns;

  Page panelPage = Page::Plates;
  const FruitPlates::Plate* heldPlate = nullptr;
  const FruitPlates::Plate* chosenPlate = nullptr;
};

}  // namespace tortelane::sandwich
