#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/particle_recipe.h"
#include "engine/resources/picture.h"
#include "engine/scene/node.h"

namespace tortelane {

/// An emitter of particles, as a definition file describes them. It emits from the start.
class ParticleSystem : public Node {
 public:
  ParticleSystem(std::string_view file, Vec2 position);

  /// Emits from the beginning again. Particles in the air live on, as they do after stop().
  void restart();
  void stop() { emitting_ = false; }
  bool emitting() const { return emitting_; }
  std::size_t particleCount() const { return particles_.size(); }

  /// Grouped particles move with the emitter; others stay where it left them.
  void setGrouped(bool grouped) { grouped_ = grouped; }
  /// The system leaves its parent when its last particle has died.
  void setRemovedWhenDone(bool removed) { removedWhenDone_ = removed; }
  void setEndSize(float size) { recipe_.endSize = {size, size}; }

  void update(float seconds) override;
  void draw(Canvas& canvas, const Transform& toWindow) const override;

 private:
  struct Particle {
    Vec2 birthplace;  ///< Of the emitter, in the window.
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    float startSize;
    float endSize;
    float tilt;
    float spin;
    Colour colour;
  };

  void emit(float seconds);
  void fly(float seconds);
  Particle newParticle(Vec2 birthplace) const;

  std::string file_;
  ParticleRecipe recipe_;
  PictureRef picture_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = true;
  bool starting_ = true;
  bool grouped_ = false;
  bool removedWhenDone_ = false;
};

}  // namespace tortelane
