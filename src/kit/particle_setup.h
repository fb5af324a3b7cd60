#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"

namespace tortelane {

/// The layer that rewards the child with a burst and its sound.
class ParticleSetup : public Layer {
 public:
  /// One burst after a delay: the big one for a finished part, or the small one where a tool has
  /// done its job. It takes the place of a burst that is still to come.
  void ResetParticle(bool phaseComplete, Vec2 at, float wait);

  // No scene uses the rest: see unused/spare_particles.cpp.
  static ScenePtr createScene() { return makeScene<ParticleSetup>(); }
  void Zparticle_common(Vec2 at, float scale);
  void Zparticle_commonInner(Vec2 at, float scale);
  void Show_Zparticle(float wait);
  void Hide_Zparticle();
  static void Star_Particle(Node& parent, float wait, Vec2 from, Vec2 to, Node& target, int z);
  static void PlayParticleToolComplete(Node& node, Vec2 at);

 private:
  void ResetTimer(bool phaseComplete, Vec2 at);

  std::vector<Sprite*> sleepingLetters;
};

/// Adds a particle system at once, with its sound if it is one of the three that have one.
ParticleSystem& AddParticle(Node& parent, std::string_view plist, Vec2 at, bool stopAtOnce,
                            bool autoRemove, int z);

}  // namespace tortelane
