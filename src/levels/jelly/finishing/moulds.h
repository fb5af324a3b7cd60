#pragma once

#include <array>

#include "levels/jelly/carry_step.h"
#include "levels/jelly/habits.h"

namespace tortelane::jelly {

/// Part 4: the jug fills the two moulds, in either order.
class Moulds : public CarryStep {
 public:
  /// `filled` is called as the second pour begins.
  Moulds(LevelSceneFrame& scene, Callback filled);

  void onTouchesBegan() override;

  struct Pour {
    Vec2 jug, stream, burst;
  };
  struct Place {
    Vec2 back, front, mixture;
    Vec2 target;
    Arrow arrow;
    /// If this mould is the first to be filled, and if it is the second.
    Pour first, second;
  };

 private:
  struct Mould {
    const Place& place;
    Sprite& mixture;
    bool filled = false;
  };

  Sprite& layTable();
  Mould addMould(const Place& place);
  Mould* mouldUnderJug();

  bool canPick(Vec2 finger) const override { return jugFree && jug.holds(finger); }
  void pick() override;
  bool follow(Vec2 finger) override;
  void drop() override;
  void putBack() override;
  void tipJug(const Pour& pour, const std::vector<std::string>& frames, float streamUntil);
  void freeJugAfter(float seconds);

  const Callback filled;
  Sprite& ketchupBottle;
  Sprite& jugShadow;
  Sprite& jug;
  Sprite& pourStream;
  std::array<Mould, 2> moulds;
  bool jugFree = false;
  bool pourVoicePlayed = false;
};

}  // namespace tortelane::jelly
