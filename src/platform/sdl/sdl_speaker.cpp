/*
 * Plays effects on mixer channels once the loader has decoded their clips, and one looping tune
 * beside them. `play` and `update` both try `startIfReady`, so an effect that is paused or still
 * being decoded gets another chance at each update. Once started, an effect keeps its channel
 * until `release`, even after its sound has ended.
 */
#include "platform/sdl/sdl_speaker.h"

#include <algorithm>
#include <cmath>

namespace tortelane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelsAtFirst = 32;
constexpr std::size_t kClipsKept = 24;

// With a maximum of 128, 0.5 becomes 64. Fractions are dropped, so a volume below 1/128 counts as
// silence.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// Left to itself, the mixer never closes a file that it fails to decode.
Mix_Chunk* decode(const std::string& path) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"),
                                                                &SDL_RWclose);
  return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

}  // namespace

std::unique_ptr<SdlSpeaker> SdlSpeaker::open() {
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) return nullptr;
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(kChannelsAtFirst);
  return std::make_unique<SdlSpeaker>();
}

SdlSpeaker::Device::~Device() {
  Mix_CloseAudio();
  Mix_Quit();
}

void SdlSpeaker::play(EffectId id, const std::string& path, bool loop) {
  startIfReady(effects_[id] = {clipFor(path), loop});
}

Speaker::Status SdlSpeaker::status(EffectId id) const {
  const Effect& effect = effects_.at(id);
  // Mix_Playing also counts a paused channel, so a paused effect is still Playing.
  if (effect.channel >= 0) return Mix_Playing(effect.channel) ? Status::Playing : Status::Ended;
  // `ready` is asked first, since `get` would decode here or wait for the loader. A clip that is
  // ready but null failed to decode.
  return effect.clip->ready() && !effect.clip->get() ? Status::Broken : Status::Playing;
}

void SdlSpeaker::setPaused(EffectId id, bool paused) {
  Effect& effect = effects_.at(id);
  effect.paused = paused;
  // Without a channel the flag alone is kept, and `startIfReady` holds the effect back until it is
  // cleared.
  if (effect.channel >= 0) (paused ? Mix_Pause : Mix_Resume)(effect.channel);
}

void SdlSpeaker::release(EffectId id) {
  if (const int channel = effects_.at(id).channel; channel >= 0) Mix_HaltChannel(channel);
  effects_.erase(id);
}

bool SdlSpeaker::playMusic(const std::string& path) {
  Mix_HaltMusic();
  music_.reset(Mix_LoadMUS(path.c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) return false;
  musicBegan_ = SDL_GetTicks64();
  restMusicWhileSilent();
  return true;
}

void SdlSpeaker::setMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
  if (music_) restMusicWhileSilent();
}

// The mixer would go on decoding what nobody hears. The tune comes back where it would have got to.
void SdlSpeaker::restMusicWhileSilent() {
  // Passing -1 reads the volume without changing it.
  if (Mix_VolumeMusic(-1) == 0) return Mix_PauseMusic();
  if (!Mix_PausedMusic()) return;
  if (const double length = Mix_MusicDuration(music_.get()); length > 0) {
    // A 60 second tune that began 195 seconds ago comes back at 15. When the length is unknown, it
    // goes on from where it was paused.
    Mix_SetMusicPosition(std::fmod((SDL_GetTicks64() - musicBegan_) / 1000.0, length));
  }
  Mix_ResumeMusic();
}

void SdlSpeaker::setEffectsVolume(float volume) {
  // Sets every channel there is now. The value is kept for channels allocated later, which get it
  // in `startIfReady`.
  Mix_Volume(-1, effectsVolume_ = mixerVolume(volume));
}

void SdlSpeaker::update(double) {
  for (auto& [id, effect] : effects_) startIfReady(effect);
}

SdlSpeaker::Clip SdlSpeaker::clipFor(const std::string& path) {
  const auto known =
      std::ranges::find(recentClips_, path, &decltype(recentClips_)::value_type::first);
  if (known != recentClips_.end()) {
    // Moves the entry to the front, so that the back is the one unused for longest.
    recentClips_.splice(recentClips_.begin(), recentClips_, known);
  } else {
    recentClips_.emplace_front(path, loader_.start<Chunk>([path] { return Chunk(decode(path)); }));
    // Effects that still hold the dropped clip keep it alive.
    if (recentClips_.size() > kClipsKept) recentClips_.pop_back();
  }
  return recentClips_.front().second;
}

void SdlSpeaker::startIfReady(Effect& effect) {
  if (effect.channel >= 0 || effect.paused || !effect.clip->ready() || !effect.clip->get()) return;
  effect.channel = freeChannel();
  Mix_Volume(effect.channel, effectsVolume_);
  Mix_PlayChannel(effect.channel, effect.clip->get().get(), effect.loop ? -1 : 0);
}

// Our own books, not the mixer's: a channel that has fallen silent is taken until its id is
// released.
int SdlSpeaker::freeChannel() {
  const auto taken = [this](int channel) {
    return std::ranges::any_of(effects_,
                               [=](const auto& each) { return each.second.channel == channel; });
  };
  int channel = 0;
  while (taken(channel)) ++channel;
  // If channels 0 to 31 are taken out of 32, `channel` is 32 and the mixer grows to 64.
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * channel);
  return channel;
}

}  // namespace tortelane
