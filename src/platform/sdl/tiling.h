#pragma once

#include <span>
#include <vector>

#include "engine/ports/video.h"

namespace tortelane::sdl {

/// Cuts quads into small ones along the lines between texels. SDL's software rasteriser maps
/// textures in 32-bit integers, which overflow on a triangle the size of a backdrop.
std::vector<Vertex> cutIntoTiles(std::span<const Vertex> quads, Size texels);

}  // namespace tortelane::sdl
