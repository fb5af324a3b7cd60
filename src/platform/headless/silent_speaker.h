/*
 * Keeps an entry for each effect from `play` to `release`, and a length for each path that effects
 * and music share.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/ports/speaker.h"

namespace tortelane {

/// Makes no sound, but lets each effect last as long as its MP3 file would.
class SilentSpeaker : public Speaker {
 public:
  void play(EffectId id, const std::string& path, bool loop) override;
  Status status(EffectId id) const override;
  void setPaused(EffectId id, bool paused) override { effects_.at(id).paused = paused; }
  void release(EffectId id) override { effects_.erase(id); }
  bool playMusic(const std::string& path) override { return lengthOf(path).has_value(); }
  void setMusicVolume(float) override {}
  void setEffectsVolume(float) override {}
  void update(double seconds) override;

 private:
  struct Effect {
    // Empty when no length could be read, which `status` reports as Broken. It may sink below zero
    // after the end, and stands still for a loop.
    std::optional<double> secondsLeft;
    bool loop = false;
    bool paused = false;
  };

  std::optional<double> lengthOf(const std::string& path);

  std::map<EffectId, Effect> effects_;
  std::map<std::string, std::optional<double>> lengths_;
};

}  // namespace tortelane
