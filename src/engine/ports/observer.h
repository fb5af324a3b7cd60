#pragma once

#include <string_view>

#include "engine/ports/java.h"
#include "engine/ports/speaker.h"

namespace tortelane {

/// Hears what the game does. The headless player listens here; by default nobody does.
class Observer {
 public:
  virtual ~Observer() = default;

  virtual void sceneStarted(std::string_view /*name*/) {}
  virtual void effectStarted(std::string_view /*file*/, EffectId, bool /*loop*/) {}
  virtual void effectStopped(EffectId) {}
  virtual void effectPaused(EffectId) {}
  virtual void effectResumed(EffectId) {}
  virtual void musicStarted(std::string_view /*file*/) {}
  virtual void musicVolumeSet(float) {}
  virtual void effectsVolumeSet(float) {}
  virtual void particlesStarted(std::string_view /*file*/) {}
  virtual void javaCalled(const JavaCall&) {}
  virtual void addressOpened(std::string_view /*address*/) {}
  virtual void assetMissing(std::string_view /*file*/) {}
};

}  // namespace tortelane
