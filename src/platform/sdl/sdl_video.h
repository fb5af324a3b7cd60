#pragma once

#include <vector>

#include "engine/ports/video.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/loader.h"

namespace tortelane {

/// Draws with an SDL renderer, on the GPU or in software.
class SdlVideo : public Video {
 public:
  /// Enough for a scene's small pictures to be decoded while its backdrop is.
  static constexpr int kLoaderThreads = 4;

  SdlVideo(sdl::Renderer renderer, int loaderThreads);
  /// Pictures can be asked for, and start decoding, before there is a window to draw them in:
  /// nothing is drawn until `drawWith` has been given a renderer.
  explicit SdlVideo(int loaderThreads);
  ~SdlVideo() override;

  void drawWith(sdl::Renderer renderer);

  std::unique_ptr<Texture> load(const std::string& path) override;
  TypesetText typeset(const TextRequest& request) override;
  void draw(Texture* texture, std::span<const Vertex> quads, Blend blend) override;
  void present(const Painter& paint) override;
  bool capture(Size pixels, const std::string& path, const Painter& paint) override;

 private:
  void submit(SDL_Texture* source, std::span<const Vertex> quads);
  void clearAndPaint(const Painter& paint);

  sdl::Renderer renderer_;
  sdl::Loader loader_;
  bool software_ = false;
  std::vector<int> triangles_;
};

}  // namespace tortelane
