#pragma once

#include <array>
#include <vector>

#include "kit/prelude.h"

namespace tortelane {

/// The prize wheel, laid over a level when its recipe is finished. Its creation already moves the
/// game on to the next level; one tap spins it, and it then leads back to the level map.
class SpinTheWheel : public Screen {
 public:
  static ScenePtr createScene() { return makeScene<SpinTheWheel>(); }
  SpinTheWheel();

 private:
  bool onTouchesBegan() override;

  void addPrizes();
  int drawPictureNumber(std::size_t slot);
  void spin();
  void GetPrize();
  void presentPrize(Sprite& prize);

  Sprite& dimBackground;
  Layer& wheelLayer;
  std::vector<Sprite*> wheelParts;
  Sprite& wheel;
  Sprite& button;
  ParticleSystem& spinParticles;

  std::array<int, 8> pictureNumbers{};
  std::vector<Sprite*> prizePictures;
  /// Comparisons made so far in the search for pictures that differ.
  int rerollBudget = 0;
  bool spun = false;
};

}  // namespace tortelane
