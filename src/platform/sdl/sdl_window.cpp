/*
 * Opens SDL's video system and a resizable window, and turns window events into Input calls or a
 * Request for the host. The window's constructor takes a Display merely as proof that SDL has been
 * started. Pointer positions become design coordinates, whatever the window's size, and a failure
 * to open anything throws with SDL's own reason.
 */
#include "platform/sdl/sdl_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tortelane {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 768;

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// SDL applies these attributes to windows created afterwards, so this comes before
// SDL_CreateWindow.
void ask(const SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.multisamples);
}

}  // namespace

// The hints come before SDL_Init, which chooses the driver. At default priority, a driver named in
// the environment wins over ours.
SdlWindow::Display::Display() {
  // SDL would otherwise fall back on a driver that shows nothing. It also turns the first finger,
  // and no other, into the left mouse button, which is just the input we want.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                          SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window to the front also counts as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

SdlWindow::SdlWindow(const Display& /*display*/, const std::string& title,
                     const SurfaceFormat& format, bool fullscreen) {
  ask(format);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Tries a window for OpenGL first, then one without it, which a software renderer can still draw
  // in.
  for (const Uint32 api : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kWidth, kHeight, flags | api));
    if (window_) return;
  }
  fail("cannot open a window");
}

sdl::Renderer SdlWindow::makeRenderer() {
  sdl::Renderer renderer(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) fail("cannot draw in the window");
  return renderer;
}

SdlWindow::Request SdlWindow::handle(const SDL_Event& event, Input& input) const {
  switch (event.type) {
    case SDL_QUIT: return Request::Quit;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        input.touchDown(toDesign(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION: input.touchMove(toDesign(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchUp();
      break;
    case SDL_KEYUP:
      // Acts on release, so the repeats of a key held down do not count.
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        input.backKey();
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // The button may be let go over another window, which would leave the finger down here.
        case SDL_WINDOWEVENT_FOCUS_LOST: input.touchUp(); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return Request::Background;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Request::Foreground;
      }
  }
  return Request::None;
}

// A mouse can be dragged out of the window; a finger cannot leave the glass.
Vec2 SdlWindow::toDesign(int x, int y) const {
  int width = 1;
  int height = 1;
  // Mouse events come in window units, which can differ from pixels on a high-density screen, so
  // the size is asked for in the same units.
  SDL_GetWindowSize(window_.get(), &width, &height);
  const auto share = [](int part, int whole) {
    return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f);
  };
  // SDL counts y down from the top, the design up from the bottom. In a 1280 by 768 window, (320,
  // 192) lands at a quarter of the design's width and three quarters of its height.
  return {share(x, width) * kDesignSize.width, (1 - share(y, height)) * kDesignSize.height};
}

}  // namespace tortelane
