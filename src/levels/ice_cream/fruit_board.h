#pragma once

#include <array>
#include <vector>

#include "levels/ice_cream/flavour.h"
#include "levels/ice_cream/stall.h"

namespace tortelane::ice_cream {

/// She puts one of three fruits on the board and brings any of three knives to it. The knife then
/// chops by itself.
class FruitBoard : public Stage {
 public:
  static constexpr Arrow kTakeFruit{{222, 395}};

  /// `chopping` is called when the knife sets to work.
  FruitBoard(Stall& stall, Callback chopping);

  void popIn();
  void KnifeExit();
  Flavour flavour() const { return dishFruit; }

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;

 private:
  enum class State { Empty, FruitOnBoard, Chopped };

  /// Three things on the shelf, and the copy of each that she carries.
  struct Row {
    std::array<Sprite*, kFlavourCount> onShelf;
    std::array<Sprite*, kFlavourCount> inHand;
  };

  /// What is to be taken now.
  Row& offered() { return fruitState == State::Empty ? fruits : knives; }
  Sprite& addAside(std::string_view picture);
  void pick(std::size_t index);
  /// At the fruits or the knives, whichever she is to take.
  void pointAtShelfSoon(float wait);
  void layFruit();
  void FruitExit();
  void KnifeEntry();
  void chop();
  void workKnife();
  void partPieces();

  Layer& board;
  Row fruits;
  Row knives;
  Sprite* fruitShadow;
  std::array<std::vector<Sprite*>, kFlavourCount> pieces;

  State fruitState = State::Empty;
  std::size_t chosenIndex = 0;
  Flavour dishFruit = Flavour::Banana;
};

}  // namespace tortelane::ice_cream
