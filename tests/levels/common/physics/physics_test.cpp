/*
 * Checks how pieces of fruit and bread behave under the finger and against the walls, at 30, 60
 * and 120 frames a second. Some tests play the smoothie level by touch; the others drive a bare
 * scaffold directly, stepping it by hand. Both compare the centres of pieces with kRoom, in scene
 * coordinates.
 */
#include <cmath>

#include "levels/common/physics/physics_scaffold.h"
#include "levels/smoothie/recipe.h"

namespace tortelane::smoothie {
namespace {

/// Where the centre of a piece can be, when none is thinner than 40.
constexpr Rect kRoom{-44 + 20, 260 + 20, 1112 - 40, 498 - 40};

class Physics : public testing::TestWithParam<int> {
 protected:
  Player player{{.fps = GetParam()}};

  void SetUp() override { openLevel(player, 2); }

  /// From now on every frame is checked.
  void watchPieces() {
    // The check runs after the frame it wraps, so it sees the positions that frame produced, even
    // in the middle of a slide or a wait.
    player.frameWrapper = [this](const std::function<void()>& frame) {
      frame();
      for (const Sighting& node : player.nodes()) {
        // The fruits on the panel share the prefix but are not pieces in the room.
        if (!node.picture.starts_with("SV_Fruit_") || node.picture.starts_with("SV_Fruit_Panel")) {
          continue;
        }
        const Vec2 centre = player.toScene(node.box.centre());
        if (!kRoom.holds(centre)) {
          // Throwing ends the play at the offending frame; a fatal assertion here would only leave
          // the lambda.
          throw Player::Stuck(fmt::format("{} is at ({}, {})", node.picture, centre.x, centre.y));
        }
      }
    };
  }

  /// In one frame, as far as a finger can.
  void jerkTo(Vec2 point) { player.move(player.toWindow(point)); }
};

TEST_P(Physics, AFruitIsCarriedUprightAndFallsWhenLetGo) {
  constexpr std::string_view kApple = "SV_Fruit_1.png";
  dismissPopup(player);
  dropFruit(player, 1);
  player.wait(2);
  const Vec2 resting = player.where(kApple);

  player.press(kApple);
  const float angle = player.find(kApple)->rotation;
  player.slideTo({800, 600});
  player.wait(0.5);
  EXPECT_THAT(player.where(kApple), IsAt({800, 600}, 25));
  // Exact equality is meant: a held fruit must not turn at all.
  EXPECT_EQ(player.find(kApple)->rotation, angle);
  EXPECT_FALSE(player.sees(kHomeButton));

  // The last slide runs from x 800 to 600, so the fruit is let go with leftward speed and must
  // come to rest well left of 600.
  player.slideTo({600, 600});
  player.lift();
  player.wait(4);
  EXPECT_LT(player.where(kApple).x, 500) << "it keeps the speed of the finger";
  EXPECT_NEAR(player.where(kApple).y, resting.y, 30);
  EXPECT_GT(std::abs(player.find(kApple)->rotation - angle), 10) << "it tumbles";
  EXPECT_TRUE(player.sees(kHomeButton));
}

TEST_P(Physics, PiecesStayWithinTheWallsWhenCutInACornerAndFlung) {
  // Each corner lies outside kRoom on both axes: it spans x from -24 to 1048 and y from 280 to
  // 738.
  constexpr Vec2 kCorners[] = {{-127, 767}, {1151, 1}, {1151, 767}, {-127, 1}};
  dismissPopup(player);
  dropFruit(player, 2);
  watchPieces();
  // The whole fruit is cut first and then one of its halves, which leaves three pieces. Each is
  // held at x 1150, beyond the right wall, just before the strike.
  for (const std::string_view piece : {"SV_Fruit_2.png", "SV_Fruit_2_2.png"}) {
    player.press(piece);
    player.slideTo({1150, 300});
    player.wait(0.3);
    player.lift();
    strike(player, piece);
    player.wait(2.1);
  }
  ASSERT_EQ(player.countInView("SV_Fruit_2_"), 3);

  Random whim(7);
  for (int fling = 0; fling < 30; ++fling) {
    const std::string piece = fmt::format("SV_Fruit_2_{}.png", whim.from(1, 6));
    // Only three of the six names exist, and a press on a piece behind the knife could take the
    // knife instead.
    if (!player.sees(piece) || player.find(kKnife)->box.holds(player.find(piece)->box.centre())) {
      continue;
    }
    player.press(piece);
    for (int jerks = whim.from(1, 4); jerks > 0; --jerks) {
      jerkTo(whim.oneOf(kCorners));
      player.wait(whim.between(0, 0.4f));
    }
    player.lift();
    player.wait(0.3);
  }
}

/// What no touch in this level can bring about, on a bare scaffold.
class Bench : public LevelSceneFrame {
 public:
  Bench() : LevelSceneFrame({}) {}

  // The shape name doubles as the picture name without its ending, so body and sprite match.
  Sprite& add(const std::string& shape, Vec2 at, Vec2 velocity = {}) {
    Sprite& sprite = addSprite({shape + ".png", at});
    physics.AddBox(sprite, at, shape, velocity);
    return sprite;
  }

  PhysicsScaffold physics{*this, 260, PhysicsScaffold::kCutPieces};
};

TEST_P(Physics, APieceThrownFromBeyondAWallStaysInside) {
  Bench bench;
  std::vector<Sprite*> slices;
  // The first two places are inside the walls, the others beyond them. Two slices share 1250, so
  // one is brought in where another already went.
  for (const float x : {500.f, 1000.f, 1250.f, 1250.f, -200.f}) {
    slices.push_back(&bench.add("SAN_Bread_1_1", {x, 330}, {40, 5}));
    // As many steps as the frame rate make one simulated second. The check follows each step, so a
    // slice must be inside after its very first.
    for (int frame = 0; frame < GetParam(); ++frame) {
      bench.physics.update(1.f / static_cast<float>(GetParam()));
      for (const Sprite* slice : slices) ASSERT_TRUE(kRoom.holds(slice->position())) << x;
    }
  }
}

TEST_P(Physics, DestroyingAHeldBodyLetsGoOfIt) {
  Bench bench;
  // The argument also sets the touch point, which puts the finger on the apple before grab is
  // called.
  const Sprite& apple = bench.add("SV_Fruit_1", bench.touchPoint = {500, 400});
  ASSERT_TRUE(bench.physics.grab());
  bench.physics.destroyBody(apple);
  EXPECT_FALSE(bench.physics.jointActive());
  EXPECT_TRUE(bench.settingPanel.homeItem.visible());
  // These calls can still follow while the finger is down, and must cope with a body that is gone.
  bench.physics.follow();
  bench.physics.update(0.1f);
  bench.physics.release();
  EXPECT_FALSE(bench.physics.grab());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Physics, testing::Values(30, 60, 120));

}  // namespace
}  // namespace tortelane::smoothie
