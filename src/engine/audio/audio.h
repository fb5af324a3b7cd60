#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/observer.h"
#include "engine/ports/speaker.h"

namespace tortelane {

class Assets;

/// Music and sound effects. Stopping, pausing or resuming an id that has ended, or 0, does nothing.
class Audio {
 public:
  Audio(Speaker& speaker, Assets& assets, Observer& observer);
  ~Audio();

  /// Both return 0 for a file that cannot be played.
  EffectId play(std::string_view file) { return start(file, false); }
  EffectId loop(std::string_view file) { return start(file, true); }

  void stop(EffectId id);
  void pause(EffectId id);
  void resume(EffectId id);
  void stopAll() { stopAllBut(0); }
  void stopAllBut(EffectId spared);
  /// Returns the effects it paused, which leaves out those that were paused already.
  std::vector<EffectId> pauseAll();

  /// Loops until other music replaces it.
  void playMusic(std::string_view file);
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);

  void update(double seconds);

 private:
  struct Effect {
    EffectId id;
    std::string file;
    bool paused = false;
  };

  EffectId start(std::string_view file, bool loop);
  Effect* find(EffectId id);
  bool releaseIfOver(const Effect& effect);

  Speaker& speaker_;
  Assets& assets_;
  Observer& observer_;
  std::vector<Effect> effects_;
  EffectId lastId_ = 0;
};

/// The running engine's audio.
Audio& audio();

}  // namespace tortelane
