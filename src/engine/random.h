#pragma once

#include <cstdint>
#include <iterator>

namespace tortelane {

/// A seedable source of chance that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// 0 to `count` - 1.
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
  /// `least` to `most`, both included.
  int from(int least, int most) { return least + below(most - least + 1); }
  bool coin() { return below(2) == 0; }
  /// At least 0 and less than 1.
  float fraction() { return static_cast<float>(next() >> 40) / (1 << 24); }
  float between(float least, float most) { return least + (most - least) * fraction(); }

  const auto& oneOf(const auto& choices) {
    return std::data(choices)[below(static_cast<int>(std::size(choices)))];
  }

 private:
  // SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

/// The running engine's source: all of the game's randomness comes from here.
Random& dice();

}  // namespace tortelane
