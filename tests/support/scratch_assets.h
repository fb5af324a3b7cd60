#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/headless_host.h"

namespace tortelane {

/// A temporary folder to fill with small made-up assets. Each call returns its file's path.
class ScratchAssets : public TemporaryFolder {
 public:
  std::string pathOf(std::string_view name) const;
  std::string read(std::string_view name) const;

  std::string write(std::string_view name, std::string_view bytes) const;
  /// A PNG or JPEG in four quarters: top-left, top-right, bottom-left, bottom-right.
  std::string writePicture(std::string_view name, int width, int height,
                           const std::vector<Colour>& quarters) const;
  std::string writePicture(std::string_view name, int width, int height, Colour colour) const {
    return writePicture(name, width, height, {colour, colour, colour, colour});
  }
  /// An MP3 of silence, to within a fortieth of a second.
  std::string writeSound(std::string_view name, double seconds) const;
};

}  // namespace tortelane
