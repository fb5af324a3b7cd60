/*
 * Finds how long an MP3 lasts by hopping from frame header to frame header, without decoding
 * sound, and counts that time down for each effect. `play` copies the length of the file into the
 * effect, `update` takes the elapsed seconds off it, and `status` judges by what is left.
 */
#include "platform/headless/silent_speaker.h"

#include <array>
#include <fstream>

namespace tortelane {
namespace {

using Header = std::array<unsigned char, 4>;

struct Mp3Frame {
  // The whole frame, its four header bytes included.
  int bytes;
  double seconds;
};

std::optional<Mp3Frame> readFrame(const Header& header) {
  constexpr int kMpeg1Kbps[] = {0,   32,  40,  48,  56,  64,  80,  96,
                                112, 128, 160, 192, 224, 256, 320, 0};
  constexpr int kMpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr int kRates[] = {44100, 48000, 32000, 0};
  constexpr int kRateDivisors[] = {4, 1, 2, 1};

  // Eleven set sync bits and the layer bits 01. The mask leaves out the version and the checksum
  // bit, which may vary.
  const bool layer3 = header[0] == 0xff && (header[1] & 0xe6) == 0xe2;
  const int version = header[1] >> 3 & 3;
  const int kbps = (version == 3 ? kMpeg1Kbps : kMpeg2Kbps)[header[2] >> 4];
  const int rate = kRates[header[2] >> 2 & 3] / kRateDivisors[version];
  if (!layer3 || version == 1 || kbps == 0 || rate == 0) return std::nullopt;

  const int samples = version == 3 ? 1152 : 576;
  // At 128 kbps and 44100 Hz, 1152 * 125 * 128 / 44100 gives 417 bytes, or 418 with the padding
  // bit, for 0.026 seconds.
  return Mp3Frame{samples * 125 * kbps / rate + (header[2] >> 1 & 1), 1.0 * samples / rate};
}

void skipTag(std::istream& file) {
  std::array<char, 10> tag{};
  file.read(tag.data(), tag.size());
  int size = 0;
  // Seven bits count in each size byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so the frames begin at
  // 267.
  for (int i = 6; i < 10; ++i) size = size << 7 | (tag[i] & 0x7f);
  file.seekg(std::string_view(tag.data(), 3) == "ID3" ? 10 + size : 0);
}

std::optional<double> mp3Length(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  skipTag(file);
  std::optional<double> seconds;
  for (Header header; file.read(reinterpret_cast<char*>(header.data()), header.size());) {
    const auto frame = readFrame(header);
    if (!frame) break;
    seconds = seconds.value_or(0) + frame->seconds;
    file.ignore(frame->bytes - static_cast<int>(header.size()));
  }
  return seconds;
}

}  // namespace

void SilentSpeaker::play(EffectId id, const std::string& path, bool loop) {
  effects_[id] = {lengthOf(path), loop};
}

Speaker::Status SilentSpeaker::status(EffectId id) const {
  const std::optional<double>& left = effects_.at(id).secondsLeft;
  return !left ? Status::Broken : *left > 0 ? Status::Playing : Status::Ended;
}

void SilentSpeaker::update(double seconds) {
  for (auto& [id, effect] : effects_) {
    if (effect.secondsLeft && !effect.loop && !effect.paused) *effect.secondsLeft -= seconds;
  }
}

std::optional<double> SilentSpeaker::lengthOf(const std::string& path) {
  const auto [known, isNew] = lengths_.try_emplace(path);
  // A failed reading is remembered too, and not tried again.
  if (isNew) known->second = mp3Length(path);
  return known->second;
}

}  // namespace tortelane
