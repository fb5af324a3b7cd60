#pragma once

#include <vector>

#include "engine/application.h"
#include "engine/ports/speaker.h"

namespace tortelane {

/// The application: what happens at launch, and when the game leaves the screen and comes back.
class AppShell : public Application {
 public:
  SurfaceFormat surfaceFormat() const override;
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;

 private:
  /// Only these come back with the game: an effect that a scene paused stays that scene's business.
  std::vector<EffectId> pausedByBackground;
};

}  // namespace tortelane
