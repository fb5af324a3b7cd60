#include "levels/common/frame/level_scene_frame.h"
#include "support/journey.h"

namespace tortelane {
namespace {

/// Within the tenth of a second that the home button takes to bring the map.
constexpr float kJustAfter = 0.04f;

class BareRecipe : public LevelSceneFrame {
 public:
  BareRecipe() : LevelSceneFrame({}) { fitWideScreen(*this); }
};

/// The parameter says whether she presses home just before the recipe moves on.
class MovingOn : public testing::TestWithParam<bool> {
 protected:
  MovingOn() {
    routes.levels[0] = makeScene<BareRecipe>;
    openLevel(player, 1);
    recipe = &dynamic_cast<BareRecipe&>(engine().scene()->layer());
    if (goingHome) player.tap(kHomeButton);
  }

  const bool goingHome = GetParam();
  Player player{{.fps = 120}};
  BareRecipe* recipe = nullptr;
};

TEST_P(MovingOn, TheNextPartBeginsUnlessSheIsGoingHome) {
  ASSERT_NE(player.scene(), "LevelScreen");
  bool switched = false;
  recipe->partSwitch.in(kJustAfter, [&] { switched = true; });
  player.wait(0.3);
  EXPECT_EQ(switched, !goingHome);
  EXPECT_EQ(player.scene() == "LevelScreen", goingHome);
}

TEST_P(MovingOn, TheWheelComesUnlessSheIsGoingHome) {
  ASSERT_NE(player.scene(), "LevelScreen");
  recipe->finale.start({.voice = {}, .starsAfter = 0, .wheelAfter = kJustAfter});
  bool wheelCame = false;
  for (int frame = 0; frame < 36; ++frame) {
    player.frame();
    for (const Sighting& node : player.nodes()) wheelCame |= node.picture == "SpinButton.png";
  }
  EXPECT_EQ(wheelCame, !goingHome);
  EXPECT_EQ(player.scene() == "LevelScreen", goingHome);
}

INSTANTIATE_TEST_SUITE_P(HomePressed, MovingOn, testing::Bool(), testing::PrintToStringParamName());

}  // namespace
}  // namespace tortelane
