#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "drive/headless_host.h"
#include "engine/application.h"

namespace tortelane {

/// Plays the real game from its splash, and only as a player can.
///
/// Its moves take points as the scenes give them: in the space of the newest scene's layer, where
/// x from -128 to 1152 is usually on screen. A move that cannot be made throws Player::Stuck.
class Player : public HeadlessHost {
 public:
  struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit Player(const Options& options = {});

  void background() { game_.enterBackground(); }
  void foreground() { game_.enterForeground(); }

  // Moves.

  void press(Vec2 point);
  /// Slides the pressed finger there in a straight line, at a child's pace.
  void slideTo(Vec2 point);
  /// Rubs the pressed finger from side to side of a point.
  void rub(Vec2 middle, double seconds, float reach = 40);
  void lift() { up(); }

  void tap(Vec2 point);
  void carry(Vec2 from, Vec2 to);
  /// Carries something to a place and rubs it there.
  void scribble(Vec2 from, Vec2 middle, double seconds, float reach = 40);
  // The same on the middle of a picture that is in view.
  void press(std::string_view picture) { press(where(picture)); }
  void tap(std::string_view picture) { tap(where(picture)); }
  void carry(std::string_view picture, Vec2 to) { carry(where(picture), to); }

  // Waiting. Each returns the time at which it happened.

  static constexpr double kPatience = 30;
  double waitUntil(std::string_view what, const std::function<bool()>& done,
                   double patience = kPatience);
  double waitForPicture(std::string_view picture, double patience = kPatience);
  double waitForScene(std::string_view name, double patience = kPatience);
  /// Finds the sound's first start after the one that the last such call found for the same file,
  /// so it is in time for a sound that came during a move.
  double waitForSound(std::string_view file, double patience = kPatience);

  // Looking and listening.

  /// The topmost of that picture in view.
  std::optional<Sighting> find(std::string_view picture) const;
  bool sees(std::string_view picture) const { return find(picture).has_value(); }
  /// How many pictures in view have a name that starts so.
  int countInView(std::string_view prefix) const;
  Vec2 where(std::string_view picture) const;

  /// The events of a type so far, all or those of one name.
  std::vector<Event> eventsOf(Event::Type type, std::string_view name = {}) const;
  int timesHeard(std::string_view file) const;
  /// The looping effects that are neither stopped nor paused.
  std::vector<std::string> loopsPlaying() const;

  /// Forgets all events so far, so that the next level is heard afresh.
  void turnOverNewLeaf();

  Vec2 toWindow(Vec2 scenePoint) const;
  Vec2 toScene(Vec2 windowPoint) const;

 private:
  Vec2 onGlass(Vec2 scenePoint) const;
  void glide(Vec2 windowPoint, float speed);
  [[noreturn]] void giveUp(std::string_view reason) const;

  Application& game_;
  Vec2 finger_;
  std::map<std::string, int, std::less<>> soundsFound_;
};

}  // namespace tortelane
