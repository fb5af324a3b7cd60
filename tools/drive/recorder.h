/*
 * Keeps a list of what the engine reports to its observer, each entry stamped with the simulated
 * time. The host sets the clock before each frame, so events of one frame share a time and their
 * order in the list tells which came first.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ports/observer.h"

namespace tortelane {

/// Something the game did.
struct Event {
  enum class Type {
    Scene,
    Sound,
    Stop,
    Pause,
    Resume,
    Music,
    Volume,
    Particles,
    Java,
    Url,
    Missing
  };

  double t;
  Type type;
  /// The scene, the file, the Java method or the address; for a volume, "music" or "effects".
  std::string name;
  // Ties a stop, pause or resume to the sound that started with the same id.
  EffectId id = 0;
  bool loop = false;
  float value = 0;
  // Filled for Java events; others keep it empty.
  JavaCall call;
};

/// Writes down what the game does, and when.
class Recorder : public Observer {
 public:
  double now = 0;
  std::vector<Event> events;

 private:
  using enum Event::Type;

  Event& note(Event::Type type, std::string_view name = {}) {
    // The members not given here take their defaults. The reference holds until the next event is
    // added, as the vector may then move, so callers use it at once.
    return events.emplace_back(now, type, std::string(name));
  }

  void sceneStarted(std::string_view name) override { note(Scene, name); }
  void effectStarted(std::string_view file, EffectId id, bool loop) override {
    events.push_back({now, Sound, std::string(file), id, loop});
  }
  void effectStopped(EffectId id) override { note(Stop).id = id; }
  void effectPaused(EffectId id) override { note(Pause).id = id; }
  void effectResumed(EffectId id) override { note(Resume).id = id; }
  void musicStarted(std::string_view file) override { note(Music, file); }
  void musicVolumeSet(float value) override { note(Volume, "music").value = value; }
  void effectsVolumeSet(float value) override { note(Volume, "effects").value = value; }
  void particlesStarted(std::string_view file) override { note(Particles, file); }
  void javaCalled(const JavaCall& call) override { note(Java, call.method).call = call; }
  void addressOpened(std::string_view address) override { note(Url, address); }
  void assetMissing(std::string_view file) override { note(Missing, file); }
};

}  // namespace tortelane
