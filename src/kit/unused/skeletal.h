#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/skeleton.h"
#include "engine/scene/sprite.h"

/// The kit's support for skeletal animation, which no scene uses. A skeleton must outlive whatever
/// here refers to it.
namespace tortelane {

/// A step that hands an animation to track 1 of a skeleton, in the way that `Hand` says.
template <void (Skeleton::*Hand)(int, std::string_view, bool)>
class FxSkeletonStep : public ActionStep {
 public:
  static Action create(Skeleton& skeleton, std::string animation, bool loop) {
    return std::make_unique<FxSkeletonStep>(skeleton, std::move(animation), loop);
  }
  FxSkeletonStep(Skeleton& skeleton, std::string animation, bool loop)
      : ActionStep(0), skeleton(skeleton), animation(std::move(animation)), loop(loop) {}

  void finish(Playback&) override { (skeleton.*Hand)(1, animation, loop); }

 private:
  Skeleton& skeleton;
  std::string animation;
  bool loop;
};

using FxSetAnimation = FxSkeletonStep<&Skeleton::play>;
using FxAddAnimation = FxSkeletonStep<&Skeleton::queue>;

/// A sprite that rides on a bone. It hides during the animations it is excluded from.
class FxSkeletonSprite : public Sprite {
 public:
  FxSkeletonSprite(std::string_view picture, Skeleton& skeleton, std::optional<Rect> part = {});

  void attachToBone(std::string name, const Skeleton::Pose& offsetFromBone = {});
  void update(float seconds) override;

  bool updatesScale = true;
  bool updatesRotation = true;
  bool updatesPosition = true;
  bool forcedVisible = false;
  int track = 0;
  std::vector<std::string> excludedAnimations;

 private:
  Skeleton& skeleton;
  std::string bone;
  Skeleton::Pose offset;
};

bool isAnimationPlaying(const Skeleton& skeleton, int track, std::string_view animation);
std::vector<std::string> animationNames(const Skeleton& skeleton);
/// 0 for an animation that the skeleton does not have.
float animationDuration(const Skeleton& skeleton, std::string_view animation);

}  // namespace tortelane
