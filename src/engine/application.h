#pragma once

namespace tortelane {

/// What the application asks of the drawing surface, in bits.
struct SurfaceFormat {
  int red, green, blue, alpha, depth, stencil, multisamples;
};

/// The game, as the engine's host sees it.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before the host makes its window.
  virtual SurfaceFormat surfaceFormat() const = 0;
  /// The engine is ready. Runs the first scene; false if the game cannot start.
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace tortelane
