/*
 * Starts particle bursts and the sounds that go with them, by two routes. The layer's route goes
 * through a timer and picks the burst and the sound from one flag. The free function adds a system
 * to a given node at once and looks its sound up in a table.
 */
#include "kit/particle_setup.h"

#include "engine/prelude.h"

namespace tortelane {
namespace {

constexpr int kBurstZ = 10000;

constexpr std::pair<std::string_view, std::string_view> kParticleSounds[] = {
    {"ToolApplyParticle.plist", "ToolApplyParticle.mp3"},
    {"ToolCompletionPar.plist", "ToolCompletionPar.mp3"},
    {"ViewCmplt_StarParticle.plist", "ViewCmplt_StarParticle.mp3"},
};

}  // namespace

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 at, float wait) {
  // The flag and the position are captured by copy, because the lambda runs after this call has
  // returned.
  timers().once("ResetTimer", wait, [=, this] { ResetTimer(phaseComplete, at); });
}

void ParticleSetup::ResetTimer(bool phaseComplete, Vec2 at) {
  if (phaseComplete) {
    audio().play("PARTICLE.mp3");
    add<ParticleSystem>(kBurstZ, "PhaseCompleteParticle.plist", at).setGrouped(true);
  } else {
    audio().play("PARTICLE 1.mp3");
    auto& burst = add<ParticleSystem>(kBurstZ, "ToolCompleteParticle.plist", at);
    burst.setEndSize(static_cast<float>(dice().from(10, 15)));
  }
}

ParticleSystem& AddParticle(Node& parent, std::string_view plist, Vec2 at, bool stopAtOnce,
                            bool autoRemove, int z) {
  for (const auto& [file, sound] : kParticleSounds) {
    // Only an exact match of the plist name plays a sound; a system that is not in the table is
    // added silently.
    if (file == plist) audio().play(sound);
  }
  auto& system = parent.add<ParticleSystem>(z, plist, at);
  system.setRemovedWhenDone(autoRemove);
  if (stopAtOnce) system.stop();
  return system;
}

}  // namespace tortelane
