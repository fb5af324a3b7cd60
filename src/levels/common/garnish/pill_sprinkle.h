#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The sprinkles that a shaker scatters: two to a batch, a batch for a brisk move of the finger,
/// at most one a second, until the count reaches 50.
class PillSprinkle {
 public:
  /// The wait between batches holds from a count of 2 on, so a count that starts at 0 lets the
  /// first two come at once.
  PillSprinkle(LevelSceneFrame& scene, int firstCount);

  /// One of the shaker's three sprinkles, at random.
  static std::string pillPicture(int shaker);
  /// The area of the food's own size that stands on top of it.
  static Rect zoneAbove(const Node& food);

  int sprinkleCount() const { return count; }
  bool spent() const;
  /// Whether the move of the moment is to drop a batch, if the shaker is in the right place.
  bool due() const;
  /// Drops a batch, with its sparkle and perhaps some praise, somewhere in an area of `parent`.
  void scatter(int shaker, Node& parent, int z, const Rect& area);

 private:
  LevelSceneFrame& scene;
  /// Busy while the last batch's sound lasts.
  Node& sparkle;
  int count;
};

}  // namespace tortelane
