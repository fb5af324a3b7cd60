/*
 * Decides when a shaken finger drops sprinkles and places them at random. Callers ask due() before
 * scatter(), which checks no limit itself; scatter raises the count and starts the sound that
 * makes due() wait.
 */
#include "levels/common/garnish/pill_sprinkle.h"

namespace tortelane {
namespace {

constexpr int kLastCount = 50;
constexpr int kPillsPerBatch = 2;
constexpr float kLeastShake = 10;

}  // namespace

PillSprinkle::PillSprinkle(LevelSceneFrame& scene, int firstCount)
    : scene(scene), sparkle(scene.add<Node>(0)), count(firstCount) {}

std::string PillSprinkle::pillPicture(int shaker) {
  return fmt::format("Ph3_p4_Decoration_Pill_{}_{}.png", shaker, dice().from(1, 3));
}

Rect PillSprinkle::zoneAbove(const Node& food) {
  // Food at (500, 300) sized 200 by 100 gives x 400 to 600 and y 350 to 450.
  return {food.x() - food.width() / 2, food.y() + food.height() / 2, food.width(), food.height()};
}

bool PillSprinkle::spent() const { return count >= kLastCount; }

bool PillSprinkle::due() const {
  // From a count of 1, the first batch needs no wait; it makes the count 2, and later ones wait
  // for the sparkle.
  return !spent() && (count < 2 || !sparkle.busy()) && scene.touchStride > kLeastShake;
}

void PillSprinkle::scatter(int shaker, Node& parent, int z, const Rect& area) {
  if (dice().coin()) scene.praise.appritiationSound();
  ++count;
  sparkle.run(FxSoundAction::create("ph1_p1_decoration sparkle.mp3", 1));
  for (int i = 0; i < kPillsPerBatch; ++i) {
    parent.addSprite({pillPicture(shaker),
                      {dice().between(area.x, area.right()), dice().between(area.y, area.top())},
                      z});
  }
}

}  // namespace tortelane
