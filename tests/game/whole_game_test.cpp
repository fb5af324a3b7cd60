/*
 * Plays through the levels at 30, 60 and 120 frames a second and uses the callback of
 * playAllLevels to check the map pin, the loops and the assets.
 */
#include "support/whole_game.h"

#include "support/journey.h"

namespace tortelane {
namespace {

using testing::IsEmpty;

class WholeGame : public testing::TestWithParam<int> {};

TEST_P(WholeGame, IsPlayedInMapOrderByTouchAlone) {
  Player player({.fps = GetParam()});
  openMap(player);
  EXPECT_THAT(missingAssets(player), IsEmpty());
  playAllLevels(player, [&](int level) {
    SCOPED_TRACE(level);
    // The pin is expected one ahead of the level: for level 1 it stands on marker 2, and it stops
    // at kRecipes + 1.
    EXPECT_EQ(markerUnderPin(player), std::min(level + 1, kRecipes + 1));
    EXPECT_THAT(player.loopsPlaying(), IsEmpty());
    EXPECT_THAT(missingAssets(player), IsEmpty());
  });
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, WholeGame, testing::Values(30, 60, 120),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tortelane
