#pragma once

#include <cstdint>

namespace tortelane {

/// One turn of the loop.
struct Frame {
  std::uint64_t number = 0;
  double seconds = 0;

  /// What begins during a frame begins at that frame's moment, so none of its time counts.
  double secondsSince(std::uint64_t born) const { return born == number ? 0 : seconds; }
};

/// The frame that the running engine is in, or has just finished.
const Frame& currentFrame();

}  // namespace tortelane
