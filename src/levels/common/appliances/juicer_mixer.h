#pragma once

#include <vector>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The juicer: a jar with a lid, and a switch. One press starts the motor; from 3 s on a second
/// stops it and pours the juice out of the spout. What goes in, the hints and the voices are each
/// recipe's own.
class JuicerMixer {
 public:
  struct Layout {
    /// The places of its parts; the pictures are the juicer's own business.
    struct Part {
      Vec2 at;
      int z;
    };
    Part jarFront, body, switchButton, capClosed, capOpen, jarPieces, juiceFlow;
    /// Of the machine, but not of what is in it.
    float scale;
    /// How much of the stream's picture shows, in percent: while it pours, and afterwards.
    float streamReach;
    float streamRest;
  };

  enum class State { Unarmed, Armed, Starting, Running, Pouring };

  JuicerMixer(LevelSceneFrame& scene, const Layout& layout);
  JuicerMixer(const JuicerMixer&) = delete;
  virtual ~JuicerMixer() = default;

  /// Both are silent.
  void openLid() { showLid(true); }
  void closeLid() { showLid(false); }

  /// Lets the switch be pressed, if the juicer is idle.
  void arm();
  /// Whether the touch of the moment is on the switch, and the switch would answer.
  bool switchPressed() const;
  bool mixerRunning() const { return state_ == State::Starting || state_ == State::Running; }
  State state() const { return state_; }

  // Each clicks and hides the hints. Nothing but clearAway() cancels their call-backs.
  /// `blended` is called after 3 s, when the switch answers again.
  void switchOn(int fruit, Callback blended = {});
  /// `poured` is called after 6 s. The sound of the pour is an action of the scene.
  void switchOff(Callback poured = {});

  /// Stops and parks the juicer.
  void clearAway();

 protected:
  /// What else happens when the motor starts, and when it stops.
  virtual void blend() {}
  virtual void pour() {}
  virtual void showLid(bool open);

  /// Adds a sprite that clearAway() parks.
  Sprite& addPart(const SpriteLayout& part) { return own(scene.addSprite(part)); }
  template <typename T>
  T& own(T& part) {
    parts.push_back(&part);
    return part;
  }
  /// The picture of a pattern with "{}" for the fruit in the jar.
  std::string ofFruit(std::string_view pattern) const { return numbered(pattern, fruitInJar); }
  int fruit() const { return fruitInJar; }

  LevelSceneFrame& scene;

 private:
  Sprite& addMachinePart(std::string_view picture, Layout::Part part, Vec2 anchor = {0.5f, 0.5f});
  void flipSwitch(std::string_view picture, State next);
  void Mixture_Off(float wait, State next, Callback then);

  const Layout layout;
  std::vector<Node*> parts;
  State state_ = State::Unarmed;
  int fruitInJar = 1;

 public:
  Sprite& jarFront;
  Sprite& mixerBody;
  Sprite& switchButton;
  Sprite& capClosed;
  Sprite& capOpen;
  Sprite& jarPieces;
  ProgressBar& juiceFlow;
  EffectId runSoundId = 0;

 protected:
  /// What rattles while the motor runs.
  std::vector<Node*> shaken{&jarFront, &jarPieces, &capClosed};
};

}  // namespace tortelane
