/*
 * Tests a silent speaker whose time moves on by hand, and an SDL speaker on SDL's dummy audio
 * driver. In the fixture a callback copies one mixed sample into an atomic, which the tests poll
 * from their own thread. Every steady sound adds the same level, so that sample divided by the
 * level tells how many are heard. Mixing runs in real time, hence the polling with a deadline
 * instead of one immediate check.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/headless/silent_speaker.h"
#include "platform/sdl/sdl_speaker.h"
#include "support/scratch_assets.h"

namespace tortelane {
namespace {

using enum Speaker::Status;

TEST(SilentSpeaker, AnEffectLastsAsLongAsItsFileUnlessLoopedOrPaused) {
  const ScratchAssets files;
  const std::string second = files.writeSound("second.mp3", 1);
  // The length is given because the text holds zero bytes, and a plain literal would end at the
  // first of them.
  const std::string tag("ID3\3\0\0\0\0\0\2..", 12);
  SilentSpeaker speaker;
  speaker.play(1, second, false);
  speaker.play(2, files.write("tagged.mp3", tag + files.read("second.mp3")), false);
  speaker.play(3, second, true);
  speaker.play(4, second, false);
  speaker.setPaused(4, true);
  const auto statuses = [&] {
    return std::vector{speaker.status(1), speaker.status(2), speaker.status(3), speaker.status(4)};
  };
  // The two updates bracket the end of the file. One second is written as 38 frames, about 0.993
  // s, so the effects still play at 0.95 s and have ended at 1.05 s.
  speaker.update(0.95);
  EXPECT_EQ(statuses(), std::vector(4, Playing));
  speaker.update(0.1);
  EXPECT_EQ(statuses(), (std::vector{Ended, Ended, Playing, Playing}));
}

TEST(SdlSpeaker, DoesNotOpenWithoutADevice) {
  SDL_setenv("SDL_AUDIODRIVER", "no such driver", true);
  EXPECT_EQ(SdlSpeaker::open(), nullptr);
}

/// The real mixer on a device that plays to nowhere. The test sound is one steady level, so the
/// mixer's output tells how many are sounding.
class Mixer : public testing::Test {
 protected:
  static constexpr Sint16 kLevel = 128;

  void SetUp() override {
    // The last argument overwrites, so a driver name set by an earlier test in the same process
    // does not remain.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    speaker = SdlSpeaker::open();
    ASSERT_TRUE(speaker);
    Mix_SetPostMix(
        [](void* self, Uint8* samples, int) {
          // The first sample stands for the whole buffer, since the sound keeps to one level.
          static_cast<Mixer*>(self)->output = *reinterpret_cast<Sint16*>(samples);
        },
        this);
  }
  void TearDown() override {
    // The callback writes into this fixture, so it is unhooked before anything is torn down. The
    // speaker then goes while SDL is still running.
    Mix_SetPostMix(nullptr, nullptr);
    speaker.reset();
    SDL_Quit();
  }

  std::string writeSteadySound() const {
    // Joins the raw bytes of its arguments, so their types set the field widths: an int fills four
    // bytes and a Sint16 two.
    const auto bytes = [](auto... numbers) {
      return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
    };
    std::string samples;
    // 8820 stereo pairs at 44100 Hz last 0.2 s and take 35280 bytes.
    for (int i = 0; i < 8820; ++i) samples += bytes(kLevel, kLevel);
    const int size = static_cast<int>(samples.size());
    const std::string format =
        bytes(16, Sint16{1}, Sint16{2}, 44100, 176400, Sint16{4}, Sint16{16});
    // The 36 counts what follows the RIFF size field besides the samples: 4 bytes of WAVE, 24 of
    // the format chunk and 8 of the data header.
    return files.write("steady.wav", "RIFF" + bytes(size + 36) + "WAVEfmt " + format + "data" +
                                         bytes(size) + samples);
  }

  bool soon(const std::function<bool()>& done) {
    for (const Uint64 end = SDL_GetTicks64() + 10000; SDL_GetTicks64() < end; SDL_Delay(5)) {
      speaker->update(0.005);
      if (done()) return true;
    }
    return false;
  }
  bool soonSounding(int count) {
    return soon([&] { return output == count * kLevel; });
  }

  ScratchAssets files;
  // Has to be declared after the folder, because its initialiser already writes a file there.
  const std::string steady = writeSteadySound();
  // Minus one equals no count times the level, so not even silence is reported before the callback
  // has run.
  std::atomic<int> output = -1;
  std::unique_ptr<SdlSpeaker> speaker;
};

TEST_F(Mixer, FortyEffectsSoundAtOnceAndEachObeysItsOwnId) {
  speaker->setEffectsVolume(0.5f);
  for (EffectId id = 1; id <= 40; ++id) speaker->play(id, steady, true);
  // Forty effects at half volume add up to 40 x 64 = 2560, the same as twenty at full volume.
  EXPECT_TRUE(soonSounding(20));
  speaker->setEffectsVolume(1);
  EXPECT_TRUE(soonSounding(40));
  speaker->setPaused(40, true);
  speaker->release(1);
  // Of the forty, one is paused and one released. Resuming the paused one gives 39.
  EXPECT_TRUE(soonSounding(38));
  speaker->setPaused(40, false);
  EXPECT_TRUE(soonSounding(39));
}

TEST_F(Mixer, AnEffectThatHasEndedDoesNotTakeALaterOneWithIt) {
  speaker->play(1, files.writeSound("short.mp3", 0.2), false);
  ASSERT_TRUE(soon([&] { return speaker->status(1) == Ended; }));
  speaker->play(2, steady, true);
  EXPECT_TRUE(soonSounding(1));
  speaker->release(1);
  EXPECT_EQ(speaker->status(2), Playing);
}

TEST_F(Mixer, BrokenFilesAreReported) {
  for (EffectId id = 0;
       const std::string& file : {files.pathOf("absent.mp3"), files.write("bad.mp3", "rubbish")}) {
    speaker->play(++id, file, false);
    EXPECT_TRUE(soon([&] { return speaker->status(id) == Broken; })) << file;
    EXPECT_FALSE(speaker->playMusic(file));
  }
}

TEST_F(Mixer, SilencedMusicIsNotDecodedButKeepsItsPlace) {
  speaker->setMusicVolume(0);
  ASSERT_TRUE(speaker->playMusic(files.writeSound("tune.mp3", 60)));
  EXPECT_TRUE(Mix_PausedMusic());
  // Real time has to pass while the volume is zero. The position must afterwards show more than
  // 0.3 s of these 0.4 s, although the mixer reported the music as paused.
  SDL_Delay(400);
  speaker->setMusicVolume(1);
  EXPECT_GT(Mix_GetMusicPosition(nullptr), 0.3);

  ASSERT_TRUE(speaker->playMusic(steady));
  EXPECT_TRUE(soonSounding(1));
  speaker->setMusicVolume(0);
  EXPECT_TRUE(soonSounding(0));
  speaker->setMusicVolume(1);
  EXPECT_TRUE(soonSounding(1));
}

}  // namespace
}  // namespace tortelane
