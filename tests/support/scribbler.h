#pragma once

#include <cstdint>
#include <vector>

#include "drive/player.h"

namespace tortelane {

/// A child who knows nothing of any recipe. She taps, swipes, drags and scribbles at random, mostly
/// on things that catch her eye, with random pauses, now and then with the back key or a trip to
/// the background, and never on the home button.
class Scribbler {
 public:
  /// Simulated seconds.
  static constexpr double kGenerousTime = 4 * 3600;

  Scribbler(Player& player, std::uint64_t seed) : player(player), whim(seed) {}

  /// Plays until the level map is back or the time is up. True if she got there through the wheel.
  bool play(double seconds = kGenerousTime);

 private:
  void lookAround();
  bool chance(float odds) { return whim.fraction() < odds; }
  Vec2 anywhere();
  Vec2 somethingInView();
  Vec2 startingPoint();

  void gesture();
  void swipe();
  void wander();
  void scribble();
  void slideTo(Vec2 point, float speed);
  void dawdle();
  void getDistracted();
  bool onMap() const { return player.scene() == "LevelScreen"; }

  struct Attraction {
    Rect box;
    /// Its own and that of all before it.
    float appealSoFar;
  };

  Player& player;
  Random whim;
  std::vector<Attraction> attractions;
  std::vector<Rect> homeButtons;
  Vec2 finger;
};

/// Lets a scribbler loose on a level, from the splash on. The seed also picks the frame rate: 30,
/// 60 or 120. Returns what went wrong, or nothing. With TORTELANE_SHOTS set, a stuck game is
/// pictured.
struct ScribbleResult {
  std::string fault;
  double seconds;
};
ScribbleResult scribbleThrough(int level, std::uint64_t seed);

/// The same, but she presses the home button at a moment that the seed picks.
ScribbleResult scribbleThenGoHome(int level, std::uint64_t seed);

}  // namespace tortelane
