/*
 * Emits, moves and draws particles from a recipe. Each update first ages and moves the living
 * ones, then adds new ones, and switches itself off when emission has ended and the last particle
 * is gone. Emission runs on a debt, owed_, that grows with time and is paid in whole particles.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/canvas.h"

namespace tortelane {
namespace {

constexpr std::size_t kMostParticles = 500;

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file, Vec2 position)
    : file_(file), recipe_(assets().dictionary(file)), picture_(assets().picture(recipe_.picture)) {
  setPosition(position);
  setUpdating(true);
}

void ParticleSystem::restart() {
  // Setting starting_ brings the burst again and tells the observer again, both at the next
  // update.
  emitting_ = starting_ = true;
  elapsed_ = 0;
  setUpdating(true);
}

void ParticleSystem::update(float seconds) {
  // Flying comes first, so that new particles are drawn once at their starting point.
  fly(seconds);
  if (emitting_) emit(seconds);
  if (emitting_ || !particles_.empty()) return;
  setUpdating(false);
  if (removedWhenDone_) remove();
}

void ParticleSystem::emit(float seconds) {
  if (std::exchange(starting_, false)) {
    engine().observer().particlesStarted(file_);
    owed_ += static_cast<float>(recipe_.burst);
  }
  const bool endless = recipe_.duration < 0;
  // The last frame counts only up to the duration: at rate 50, with 0.1 s left of a 0.2 s frame, 5
  // are owed, not 10. A duration of 0 gives the burst alone, and a negative one never ends.
  owed_ += recipe_.rate * (endless ? seconds : std::min(seconds, recipe_.duration - elapsed_));
  elapsed_ += seconds;
  emitting_ = endless || elapsed_ < recipe_.duration;

  const Vec2 birthplace = toWindow().origin;
  for (; owed_ >= 1 && particles_.size() < kMostParticles; --owed_) {
    particles_.push_back(newParticle(birthplace));
  }
  // The fraction carries over, so 1.5 owed makes one particle now and leaves 0.5. What the
  // particle limit held back is cut to 1 instead of piling up.
  owed_ = std::clamp(owed_, 0.f, 1.f);
}

void ParticleSystem::fly(float seconds) {
  // Drag is the share of speed lost per second, whatever the frame rate: 0.75 keeps a quarter
  // after one second and half after half a second.
  const float kept = std::pow(1 - recipe_.drag, seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + recipe_.gravity * seconds;
    particle.position = particle.position + particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

// The draws share the engine's seeded dice, so adding or reordering one changes what follows for
// the same seed. Direction runs anticlockwise from the x axis, unlike tilt and spin. The lower
// limit on life keeps draw() from dividing by zero.
ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
  const float heading = recipe_.direction.draw() * kRadiansPerDegree;
  const float startSize = recipe_.startSize.draw();
  return {
      .birthplace = birthplace,
      .position = {recipe_.area.x * dice().between(-1, 1), recipe_.area.y * dice().between(-1, 1)},
      .velocity = Vec2{std::cos(heading), std::sin(heading)} * recipe_.speed.draw(),
      .age = 0,
      .life = std::max(recipe_.life.draw(), 0.001f),
      .startSize = startSize,
      .endSize = recipe_.endSize ? recipe_.endSize->draw() : startSize,
      .tilt = recipe_.tilt.draw(),
      .spin = recipe_.spin.draw(),
      .colour = dice().oneOf(recipe_.colours)};
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toWindow) const {
  if (!picture_->texture) return;
  const float aspect = picture_->size.height / picture_->size.width;
  for (const Particle& particle : particles_) {
    const float moment = particle.age / particle.life;
    const float width = std::lerp(particle.startSize, particle.endSize, moment);
    // The size is a width, and the height follows the picture: 20 wide from a 64 by 32 picture is
    // 10 high.
    const Rect face{-width / 2, -width * aspect / 2, width, width * aspect};

    Transform emitter = toWindow;
    // Only the origin is held; turning or scaling the emitter still affects particles in the air.
    if (!grouped_) emitter.origin = particle.birthplace;
    Transform own = Transform::rotation(particle.tilt + particle.spin * particle.age);
    own.origin = particle.position;

    Colour colour = particle.colour;
    colour.alpha = static_cast<std::uint8_t>(255 * recipe_.opacityAt(moment));
    canvas.draw(*picture_, Canvas::cornersOf(face, emitter * own), colour, Canvas::kWholePicture,
                recipe_.blend);
  }
}

}  // namespace tortelane
