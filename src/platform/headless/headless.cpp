#include "platform/headless/headless.h"

#include "platform/sdl/sdl_video.h"

namespace tortelane {
namespace {

/// Nobody sees this screen; captures have targets of their own.
struct Screen {
  sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
};

class OffscreenVideo : private Screen, public SdlVideo {
 public:
  OffscreenVideo() : SdlVideo(sdl::Renderer(SDL_CreateSoftwareRenderer(surface.get())), 0) {}
};

}  // namespace

std::unique_ptr<Video> makeOffscreenVideo() { return std::make_unique<OffscreenVideo>(); }

}  // namespace tortelane
