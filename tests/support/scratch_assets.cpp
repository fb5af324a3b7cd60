/*
 * Fills a temporary folder with files that tests can load: raw bytes, pictures drawn on an SDL
 * surface, and sounds made by repeating one MP3 frame. Names are resolved against the folder, and
 * the writers return the full path.
 */
#include "support/scratch_assets.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/sdl/handles.h"

namespace tortelane {

std::string ScratchAssets::pathOf(std::string_view name) const {
  return path() + '/' + std::string(name);
}

std::string ScratchAssets::read(std::string_view name) const {
  std::ostringstream bytes;
  // A file that is absent or empty reads as an empty string.
  bytes << std::ifstream(pathOf(name), std::ios::binary).rdbuf();
  return bytes.str();
}

std::string ScratchAssets::write(std::string_view name, std::string_view bytes) const {
  // The stream is a temporary, so the file is flushed and closed before the path is returned.
  std::ofstream(pathOf(name), std::ios::binary) << bytes;
  return pathOf(name);
}

std::string ScratchAssets::writePicture(std::string_view name, int width, int height,
                                        const std::vector<Colour>& quarters) const {
  const sdl::Surface picture(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int i = 0; const auto [red, green, blue, alpha] : quarters) {
    // Each fill starts at its quarter's corner and is clipped at the picture's edge: the whole,
    // the right half, the lower half, then the last quarter. Later colours paint over earlier
    // ones, so the order matters, and odd sizes leave no gap.
    const SDL_Rect toCorner{i % 2 * width / 2, i / 2 * height / 2, width, height};
    SDL_FillRect(picture.get(), &toCorner, SDL_MapRGBA(picture->format, red, green, blue, alpha));
    ++i;
  }
  const std::string file = pathOf(name);
  name.ends_with(".jpg") ? IMG_SaveJPG(picture.get(), file.c_str(), 95)
                         : IMG_SavePNG(picture.get(), file.c_str());
  return file;
}

std::string ScratchAssets::writeSound(std::string_view name, double seconds) const {
  // 1152 samples at 44100 Hz and 128 kbit/s.
  std::string frame = "\xff\xfb\x90\xc0";
  // A frame takes 144 x 128000 / 44100 = 417.9 bytes, cut to 417. All after the four header bytes
  // is zero.
  frame.resize(417);
  std::string bytes;
  // Rounds to whole frames: 0.2 s is 7.66 frames, so 8 are written, about 0.209 s.
  for (long left = std::lround(seconds * 44100 / 1152); left > 0; --left) bytes += frame;
  return write(name, bytes);
}

}  // namespace tortelane
