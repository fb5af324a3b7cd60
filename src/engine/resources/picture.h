#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/ports/video.h"

namespace tortelane {

/// A picture file in use. A missing or broken one has a name, no size and no texture.
struct Picture {
  std::string name;
  Size size;
  std::unique_ptr<Texture> texture;
};

/// Pictures are shared by name and go when their last user does.
using PictureRef = std::shared_ptr<const Picture>;

/// The size that a PNG or JPEG file's header gives.
std::optional<Size> readPictureSize(const std::string& path);

}  // namespace tortelane
