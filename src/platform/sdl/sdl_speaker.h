#pragma once

#include <SDL_mixer.h>

#include <list>
#include <map>

#include "engine/ports/speaker.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/loader.h"

namespace tortelane {

/// Plays through SDL_mixer. An effect is decoded in the background and starts when it is ready.
class SdlSpeaker : public Speaker {
 public:
  /// Null when there is no audio device.
  static std::unique_ptr<SdlSpeaker> open();

  void play(EffectId id, const std::string& path, bool loop) override;
  Status status(EffectId id) const override;
  void setPaused(EffectId id, bool paused) override;
  void release(EffectId id) override;
  bool playMusic(const std::string& path) override;
  void setMusicVolume(float volume) override;
  void setEffectsVolume(float volume) override;
  void update(double seconds) override;

 private:
  using Chunk = sdl::Handle<Mix_Chunk, Mix_FreeChunk>;
  using Clip = std::shared_ptr<sdl::Lazy<Chunk>>;

  struct Effect {
    Clip clip;
    bool loop = false;
    bool paused = false;
    int channel = -1;  ///< None until the clip is ready.
  };
  struct Device {
    ~Device();
  };

  Clip clipFor(const std::string& path);
  void startIfReady(Effect& effect);
  int freeChannel();
  void restMusicWhileSilent();

  // First, so that the device closes after everything that uses it.
  Device device_;
  std::list<std::pair<std::string, Clip>> recentClips_;
  std::map<EffectId, Effect> effects_;
  sdl::Handle<Mix_Music, Mix_FreeMusic> music_;
  Uint64 musicBegan_ = 0;
  int effectsVolume_ = MIX_MAX_VOLUME;
  sdl::Loader loader_{1};
};

}  // namespace tortelane
