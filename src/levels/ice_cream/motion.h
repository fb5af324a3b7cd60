#pragma once

#include "kit/prelude.h"

/// How things come and go at the ice cream stall.
namespace tortelane::ice_cream {

constexpr float kCounterEnd = 610.90f;

inline Action entrySound(float seconds) {
  return FxSoundAction::create("BAG ENTRY EFFECT.mp3", seconds);
}
inline Action exitSound(float seconds) { return FxSoundAction::create("woosh2.mp3", seconds); }

// A swing draws back before it sets off, and overshoots at the end.
inline Action swingTo(float seconds, Vec2 target) {
  return ease(backInOut, moveTo(seconds, target));
}
inline Action swingBy(float seconds, Vec2 offset) {
  return ease(backInOut, moveBy(seconds, offset));
}

inline Action swingIn(float seconds, Vec2 target) {
  return together(entrySound(seconds), swingTo(seconds, target), fadeIn(seconds));
}
inline Action swingOut(float seconds, Vec2 offset) {
  return together(swingBy(seconds, offset), fadeOut(seconds));
}

inline Action bounceIn(Vec2 home) {
  return together(entrySound(0.3f), fadeIn(0.3f), ease(bounceInOut, moveTo(0.3f, home)));
}
inline Action bounceAway(const Node& from) {
  return together(fadeOut(0.3f), ease(bounceInOut, moveTo(0.3f, {kCounterEnd, from.y()})));
}

/// Flies the copy in her hand back to the thing it stands for, which then shows in its place.
inline void putBack(Node& held, Node& resting, float seconds, float wait = 0) {
  held.run(sequence(delay(wait), moveTo(seconds, resting.position()), hideSelf()));
  resting.run(sequence(delay(wait + seconds), showSelf()));
}

/// Particles that wait for their restart().
inline ParticleSystem& addEmitter(Node& parent, std::string_view plist, Vec2 at, int z = 0) {
  return AddParticle(parent, plist, at, true, false, z);
}

/// A layer that is out of sight, and out of reach, until it is scaled up.
inline Layer& addFoldedLayer(Node& parent, int z = 0) {
  Layer& layer = parent.add<Layer>(z);
  layer.setScale(0);
  return layer;
}

}  // namespace tortelane::ice_cream
