#pragma once

#include <vector>

#include "levels/pancake/dragged_tool.h"

namespace tortelane::pancake {

/// The hand mixer, which works in both bowls.
struct Mixer {
  explicit Mixer(Node& scene);
  void silence() const { audio().stop(mixerSoundId); }

  Sprite& body;
  /// Takes the body's place while it runs.
  Sprite& frames;
  EffectId mixerSoundId = 0;
};

/// The mixer is carried to a bowl, where it turns some layers into another.
class Mixing : public DraggedTool {
 public:
  struct Job {
    Handling handling;
    Vec2 runsAt;
    Vec2 burstAt;
  };
  struct Layers {
    std::vector<Sprite*> before;
    Sprite& after;
  };

 protected:
  Mixing(Kitchen& kitchen, Mixer& mixer, const Job& job, Layers layers);

  void use() override;

  Mixer& mixer;

 private:
  void follow() override;
  void release() override;
  Rect probe() const override { return tool.box(); }

  const Job job;
  const Layers layers;
};

/// The egg is beaten into the milk.
class FirstMixing : public Mixing {
 public:
  FirstMixing(Kitchen& kitchen, Mixer& mixer, Layers layers);

 private:
  void use() override;
};

/// Everything becomes batter.
class FinalMixing : public Mixing {
 public:
  FinalMixing(Kitchen& kitchen, Mixer& mixer, Layers layers);

 private:
  void pointAtTarget() override;
};

}  // namespace tortelane::pancake
