/*
 * Lets a sprite follow a bone by copying the bone's pose, combined with a fixed offset, on each
 * update. The free functions answer questions about a skeleton's animations and change nothing in
 * it.
 */
#include "kit/unused/skeletal.h"

#include <algorithm>

namespace tortelane {

FxSkeletonSprite::FxSkeletonSprite(std::string_view picture, Skeleton& skeleton,
                                   std::optional<Rect> part)
    : Sprite({picture, {0, 0}}), skeleton(skeleton) {
  if (part) crop(*part);
  setUpdating(true);
}

// Only stores the bone and the offset; the sprite moves at its next update.
void FxSkeletonSprite::attachToBone(std::string name, const Skeleton::Pose& offsetFromBone) {
  bone = std::move(name);
  offset = offsetFromBone;
}

void FxSkeletonSprite::update(float) {
  const std::optional<Skeleton::Pose> pose = skeleton.poseOf(bone);
  // While the skeleton gives no pose for the bone, the sprite keeps its last place and visibility.
  if (!pose) return;
  // Scales multiply, while rotations and positions add: a bone scale of 2 with an offset of 1.5
  // gives 3, and 30 with 15 gives a rotation of 45. The offset's position is not turned or scaled
  // with the bone.
  if (updatesScale) setScale({pose->scale.x * offset.scale.x, pose->scale.y * offset.scale.y});
  if (updatesRotation) setRotation(pose->rotation + offset.rotation);
  if (updatesPosition) setPosition(pose->position + offset.position);
  // Set on each update that finds a pose, so hiding the sprite from outside does not last.
  // forcedVisible overrides the exclusions.
  setVisible(forcedVisible || std::ranges::count(excludedAnimations, skeleton.playing(track)) == 0);
}

bool isAnimationPlaying(const Skeleton& skeleton, int track, std::string_view animation) {
  return skeleton.playing(track) == animation;
}

std::vector<std::string> animationNames(const Skeleton& skeleton) {
  std::vector<std::string> names;
  for (Skeleton::Animation& animation : skeleton.animations()) {
    names.push_back(std::move(animation.name));
  }
  return names;
}

float animationDuration(const Skeleton& skeleton, std::string_view name) {
  for (const Skeleton::Animation& animation : skeleton.animations()) {
    if (animation.name == name) return animation.seconds;
  }
  return 0;
}

}  // namespace tortelane
