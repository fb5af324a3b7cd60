#pragma once

#include <string>
#include <vector>

#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"

namespace tortelane::bench {

/// The game's own video in a real window, with a tap on the line. While `dry`, a frame readies its
/// textures and notes its quads but draws nothing, which is what makes a whole playthrough quick.
class SpyVideo : public Video {
 public:
  struct Run {
    /// Empty for a text or a plain colour.
    std::string path;
    std::vector<Vertex> quads;
    Blend blend;
  };

  SpyVideo();

  SDL_Renderer& renderer() const { return *renderer_; }
  /// Waits until the frame has really been drawn.
  void finish() const;

  std::unique_ptr<Texture> load(const std::string& path) override;
  TypesetText typeset(const TextRequest& request) override;
  void draw(Texture* texture, std::span<const Vertex> quads, Blend blend) override;
  void present(const Painter& paint) override;
  bool capture(Size, const std::string&, const Painter&) override { return false; }

  bool dry = true;
  /// Of the last dry frame.
  std::vector<Run> runs;
  int loads = 0;
  int uploads = 0;

 private:
  class Tapped;

  sdl::Renderer makeRenderer();

  SdlWindow::Display display_;
  SdlWindow window_;
  SDL_Renderer* renderer_ = nullptr;
  SdlVideo video_;
};

}  // namespace tortelane::bench
