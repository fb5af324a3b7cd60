#pragma once

#include "levels/fruit_candy/candy_fruit.h"

namespace tortelane::fruit_candy {

/// Part 3: each fruit in turn jumps into the syrup, is stirred until its sugar coat is full, and
/// jumps out onto the tray.
class Dipping : public KitchenStep {
 public:
  Dipping(LevelSceneFrame& scene, const Choices& choices, Callback dipped);

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

  const Candies candyFruits;

 private:
  /// Each fruit needs a touch that begins in the bowl; after that any move there stirs it.
  enum class State { Untouched, Resting, Wobbling };

  static Candies Create_Fruits(Node& scene, const Choices& choices);
  void addBowl(int colour);
  const CandyFruit& dippingFruit() const { return candyFruits.at(fruitsDipped); }
  void hintSoon();
  void stir();
  void stopStirring();
  void jumpOut();

  const Callback dipped;
  State state = State::Untouched;
  int fruitsDipped = 0;
  EffectId stirSoundId = 0;
};

}  // namespace tortelane::fruit_candy
