#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tortelane {

/// A node animated by bones. Only the interface: the engine has no skeletal player of its own.
class Skeleton : public Node {
 public:
  /// In the skeleton's own space.
  struct Pose {
    Vec2 position;
    float rotation = 0;
    Scale scale;
  };
  struct Animation {
    std::string name;
    float seconds = 0;
  };

  virtual std::vector<Animation> animations() const = 0;
  /// Empty while the track is idle.
  virtual std::string playing(int track) const = 0;
  virtual void play(int track, std::string_view animation, bool loop) = 0;
  virtual void queue(int track, std::string_view animation, bool loop) = 0;
  virtual std::optional<Pose> poseOf(std::string_view bone) const = 0;
};

}  // namespace tortelane
