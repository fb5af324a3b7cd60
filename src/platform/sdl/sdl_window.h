#pragma once

#include <string>

#include "engine/application.h"
#include "engine/input/input.h"
#include "platform/sdl/handles.h"

namespace tortelane {

/// The desktop window, and its events as the engine's one finger and back key.
class SdlWindow {
 public:
  /// What an event asks of the host, when it is not input.
  enum class Request { None, Quit, Background, Foreground };

  /// SDL's connection to the screen, which outlives every window and renderer. Throws
  /// std::runtime_error when there is no display.
  struct Display {
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { SDL_Quit(); }
  };

  SdlWindow(const Display& display, const std::string& title, const SurfaceFormat& format,
            bool fullscreen);

  sdl::Renderer makeRenderer();
  Request handle(const SDL_Event& event, Input& input) const;

 private:
  Vec2 toDesign(int x, int y) const;

  sdl::Handle<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace tortelane
