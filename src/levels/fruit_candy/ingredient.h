#pragma once

#include "levels/fruit_candy/kitchen.h"

namespace tortelane::fruit_candy {

/// The water jug or the sugar packet: it slides onto the table, and a copy of it is carried to the
/// bowl on the stove.
class Ingredient {
 public:
  struct Values {
    SpriteLayout onTable;
    SpriteLayout inHand;
    Vec2 home;
    Arrow arrowAtHome;
    Arrow arrowWhileHeld;
    ByFinger<Rect> zone;
    ByFinger<Vec2> poursFrom;
  };

  enum class State { Waiting, OnTable, Held, Poured };

  Ingredient(LevelSceneFrame& scene, const Values& values);

  void bringIn(float wait, float pulsePause, float arrowAfter);
  /// Each answers the touch event of the moment. True if it was picked up.
  bool pick();
  /// True, once, when it is over the bowl. Let go of anywhere else, it flies home.
  bool carry(Finger finger);

  bool poured() const { return state == State::Poured; }

  Sprite& onTable;
  Sprite& inHand;

 private:
  void sendHome();

  LevelSceneFrame& scene;
  const Values values;
  State state = State::Waiting;
};

}  // namespace tortelane::fruit_candy
