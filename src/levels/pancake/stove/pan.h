#pragma once

#include <array>

#include "levels/pancake/prompts.h"

namespace tortelane::pancake {

/// Where the butter lands.
constexpr Vec2 kMiddleOfPan{275, 515};
/// Said over the ladle and over each flip.
constexpr Prompt kPourPrompt{Topic::Pouring, "pour it in the pan .mp3", 1.46f};

/// The frying pan with its three pancakes, the bar that shows one cooking, and the flipper that
/// slides under them.
class Pan {
 public:
  /// The raw side lies over the cooked one, and fades as it cooks.
  struct Pancake {
    Sprite& cooked;
    Sprite& raw;

    Vec2 position() const { return cooked.position(); }
    Vec2 barPosition() const { return position() + Vec2{30, 50}; }
    Vec2 arrowPosition() const { return position() + Vec2{0, 50}; }
  };

  static constexpr std::size_t kPancakes = 3;
  static constexpr int kFlipperZ = 50;
  /// From the start of the cooking until the child is called on again.
  static constexpr float kCookedAfter = 2.7f;

  explicit Pan(Node& scene);

  void panCacke_Prog(const Pancake& pancake);
  bool cooking() const { return !cookBarBack.parked(); }

  /// For the flipper: draws back from beside a pancake, and slides in under it, to `reach` from it.
  static Action slideUnder(const Pancake& pancake, float reach);
  /// For the flipper: dips, so that its pancake comes off, and withdraws.
  static Action dip();
  static Action withdraw();

  const std::array<Pancake, kPancakes> pancakes;
  Sprite& flipper;

 private:
  Sprite& cookBarBack;
  ProgressBar& cookBar;
};

}  // namespace tortelane::pancake
