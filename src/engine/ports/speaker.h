#pragma once

#include <string>

namespace tortelane {

/// Names one playing of an effect. Never reused; 0 is no effect.
using EffectId = unsigned;

/// The port for sound. Audio keeps the books; a Speaker only makes the noise.
class Speaker {
 public:
  enum class Status { Playing, Ended, Broken };

  virtual ~Speaker() = default;

  /// A file that cannot be played shows as Status::Broken, at once or when its decoding fails.
  virtual void play(EffectId id, const std::string& path, bool loop) = 0;
  virtual Status status(EffectId id) const = 0;
  virtual void setPaused(EffectId id, bool paused) = 0;
  /// Silences the effect and forgets it. Called once for every id, however it ended.
  virtual void release(EffectId id) = 0;

  /// Loops the file in place of the music before it. False if it cannot be played.
  virtual bool playMusic(const std::string& path) = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void setEffectsVolume(float volume) = 0;

  /// Called every frame.
  virtual void update(double seconds) = 0;
};

}  // namespace tortelane
