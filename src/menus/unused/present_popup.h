#pragma once

#include <vector>

#include "kit/prelude.h"

namespace tortelane {

/// An overlay in which the child picks one of three shuffled gift boxes. It could end a level in
/// place of the prize wheel, but nothing opens it.
class PresentPopup : public Screen {
 public:
  static ScenePtr createScene() { return makeScene<PresentPopup>(); }
  PresentPopup();

 private:
  bool onTouchesBegan() override;

  void PlayGiftEffect();
  void swapTwoBoxes();
  void settleBoxes();
  void unwrap(int number);
  void revealPrize(const Sprite& opened);

  std::vector<Sprite*> boxes;
  /// Where each box belongs at present.
  std::vector<Vec2> homes;
  Sprite& light;
  Sprite& prize;
  /// Takes the place of the picked box once that has sprung open.
  Sprite& openBox;
  bool mayPick = false;
};

}  // namespace tortelane
