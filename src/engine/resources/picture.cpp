/*
 * Reads a picture's dimensions from the first bytes of its file without decoding it: the first two
 * bytes choose the PNG or the JPEG reader, and both pass their result through one range check.
 */
#include "engine/resources/picture.h"

#include <fstream>

namespace tortelane {
namespace {

constexpr unsigned kLongestSide = 16384;

// Past the end each byte reads as 0xff and the stream fails, so a missing file matches no format,
// and `checked` must test the stream after the last read.
unsigned bigEndian(std::istream& file, int bytes) {
  unsigned value = 0;
  while (bytes-- > 0) value = value << 8 | (file.get() & 0xff);
  return value;
}

std::optional<Size> checked(const std::istream& file, unsigned width, unsigned height) {
  if (!file || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
    return std::nullopt;
  }
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> pngSize(std::istream& file) {
  constexpr unsigned kHeaderChunk = 0x49484452;  // "IHDR"
  file.seekg(12);
  if (bigEndian(file, 4) != kHeaderChunk) return std::nullopt;
  const unsigned width = bigEndian(file, 4);
  return checked(file, width, bigEndian(file, 4));
}

std::optional<Size> jpegSize(std::istream& file) {
  while (file.get() == 0xff) {
    const int marker = file.get();
    const unsigned length = bigEndian(file, 2);
    if (marker >= 0xc0 && marker <= 0xc2) {  // The start of a frame.
      file.ignore(1);
      const unsigned height = bigEndian(file, 2);
      return checked(file, bigEndian(file, 2), height);
    }
    // The length counts its own two bytes; anything smaller would wrap round in the subtraction
    // below.
    if (length < 2) break;
    file.ignore(length - 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Size> readPictureSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  switch (bigEndian(file, 2)) {
    case 0x8950: return pngSize(file);
    case 0xffd8: return jpegSize(file);
    default: return std::nullopt;
  }
}

}  // namespace tortelane
