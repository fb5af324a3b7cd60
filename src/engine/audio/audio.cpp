/*
 * Plays effects and music through the speaker and tells the observer what was asked for. Effects
 * that are still held stay in a list, and each is released once: by stop(), by update() when it is
 * over, or by the destructor. An effect that ends by itself is released without a word to the
 * observer.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/resources/assets.h"

namespace tortelane {

Audio::Audio(Speaker& speaker, Assets& assets, Observer& observer)
    : speaker_(speaker), assets_(assets), observer_(observer) {}

Audio::~Audio() {
  for (const Effect& effect : effects_) speaker_.release(effect.id);
}

EffectId Audio::start(std::string_view file, bool loop) {
  const Effect effect{++lastId_, std::string(file)};
  speaker_.play(effect.id, assets_.pathOf(file), loop);
  // A sound that is already over or broken is never listed or announced, and its caller gets 0 for
  // an id.
  if (releaseIfOver(effect)) return 0;
  effects_.push_back(effect);
  observer_.effectStarted(file, effect.id, loop);
  return effect.id;
}

void Audio::stop(EffectId id) {
  // An unknown id, or one whose effect has ended, does nothing here, so no effect is released
  // twice.
  if (std::erase_if(effects_, [id](const Effect& effect) { return effect.id == id; }) == 0) return;
  speaker_.release(id);
  observer_.effectStopped(id);
}

void Audio::pause(EffectId id) {
  if (Effect* effect = find(id); effect && !effect->paused) {
    effect->paused = true;
    speaker_.setPaused(id, true);
    observer_.effectPaused(id);
  }
}

void Audio::resume(EffectId id) {
  if (Effect* effect = find(id); effect && effect->paused) {
    effect->paused = false;
    speaker_.setPaused(id, false);
    observer_.effectResumed(id);
  }
}

void Audio::stopAllBut(EffectId spared) {
  // Walks a copy, because stop() erases from the list.
  for (const Effect& effect : std::vector(effects_)) {
    if (effect.id != spared) stop(effect.id);
  }
}

// Returns only the effects that it paused itself, so a caller can resume those and leave alone any
// that were paused before.
std::vector<EffectId> Audio::pauseAll() {
  std::vector<EffectId> playing;
  for (const Effect& effect : effects_) {
    if (!effect.paused) playing.push_back(effect.id);
  }
  for (const EffectId id : playing) pause(id);
  return playing;
}

void Audio::playMusic(std::string_view file) {
  if (speaker_.playMusic(assets_.pathOf(file))) {
    observer_.musicStarted(file);
  } else {
    assets_.reportMissing(file);
  }
}

void Audio::setMusicVolume(float volume) {
  speaker_.setMusicVolume(volume);
  observer_.musicVolumeSet(volume);
}

void Audio::setEffectsVolume(float volume) {
  speaker_.setEffectsVolume(volume);
  observer_.effectsVolumeSet(volume);
}

void Audio::update(double seconds) {
  speaker_.update(seconds);
  // The test also releases the effect, so whatever it accepts has to leave the list.
  std::erase_if(effects_, [this](const Effect& effect) { return releaseIfOver(effect); });
}

Audio::Effect* Audio::find(EffectId id) {
  const auto found = std::ranges::find(effects_, id, &Effect::id);
  return found == effects_.end() ? nullptr : &*found;
}

bool Audio::releaseIfOver(const Effect& effect) {
  const Speaker::Status status = speaker_.status(effect.id);
  if (status == Speaker::Status::Playing) return false;
  if (status == Speaker::Status::Broken) assets_.reportMissing(effect.file);
  speaker_.release(effect.id);
  return true;
}

}  // namespace tortelane
