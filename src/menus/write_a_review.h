#pragma once

#include "kit/prelude.h"

namespace tortelane {

/// Level 10: not a recipe, but a page that asks for a review and opens the game's store page.
class WriteAReview : public Screen {
 public:
  static ScenePtr createScene() { return makeScene<WriteAReview>(); }
  WriteAReview();

  // Nothing calls these.
  void View_Start();
  void CompletePhase() { particleSetup.ResetParticle(true, kCentre, 1); }
  static void Tap_Sound() { TapSound(); }
  void ShowUI() { homeButton.show(); }
  void HideUI() { homeButton.hide(); }

 private:
  bool onTouchesBegan() override;

  Sprite& addPanel();
  void speak();
  void openStorePage();
  void goHome();

  Sprite& homeButton;
  Sprite& reviewButton;
  ParticleSetup& particleSetup;
};

}  // namespace tortelane
