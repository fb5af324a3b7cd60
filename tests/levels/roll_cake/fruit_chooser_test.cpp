#include "support/fruit_chooser.h"

#include "support/test_kitchen.h"

namespace tortelane::fruit_chooser {
namespace {

constexpr std::string_view kKnife = "knife-On-Board.png";
constexpr std::string_view kPickVoice = "TIME TO TAKE YOUR FAVORITE FRUITS.mp3";
constexpr Vec2 kArrowAtFruit{127, 316};
constexpr Vec2 kArrowAtKnife{192, 492};

TEST(FruitChooser, OpensEachOfItsLevelsWithItsOwnVoiceAndLeadsOnToItsKitchen) {
  // The last column is a pointer to a member of Routes, so one loop can replace a different
  // kitchen for each level.
  const std::tuple<int, std::string_view, Routes::Factory Routes::*> levels[] = {
      {5, "ph5_TIME TO MAKE ROLL CAKES.mp3", &Routes::rollCakeKitchen},
      {7, "TIME TO MAKE YUMMY JELLY.mp3", &Routes::jellyKitchen},
  };
  for (const auto& [level, voice, kitchen] : levels) {
    Player player;
    routes.*kitchen = makeScene<TestKitchen>;
    const double began = openLevel(player, level);
    // The fruit is derived from the level to vary it: level 5 picks fruit 2 and level 7 picks
    // fruit 4.
    const double left = chooseAndQuarter(player, level - 3);

    EXPECT_EQ(player.scene(), "TestKitchen");
    EXPECT_EQ(globals.Ph_5_7_SelectedFruits, level - 3);
    EXPECT_NEAR(player.waitForSound(voice), began + 1, kMoment);
    // The third cut, as at() counts from 0. Its sound comes 0.5 s after the cut itself, so the
    // burst is due 2.3 s after the sound.
    const double lastCut = player.eventsOf(Event::Type::Sound, "Ph2_cutting.mp3").at(2).t - 0.5;
    EXPECT_NEAR(player.waitForSound("PARTICLE.mp3"), lastCut + 2.8, kMoment);
    EXPECT_NEAR(left, lastCut + 7.8, kMoment);
    EXPECT_EQ(player.timesHeard("ph5_BE CAREFUL WHILE CHOPPING .mp3"), 1);
    EXPECT_EQ(player.timesHeard("ph3_put sound.mp3"), 4);
    EXPECT_THAT(missingAssets(player), testing::IsEmpty());
  }
}

TEST(FruitChooser, WhatIsLetGoTooSoonGoesBackWithItsHint) {
  Player player;
  openLevel(player, 5);
  player.tap("Complete_PopupBg.png");
  player.wait(2.1);
  EXPECT_TRUE(seesArrowAt(player, kArrowAtFruit));
  // Let go short of its goal, the fruit has to be back in its place and the arrow on the fruits
  // again.
  player.carry("SV_Fruit_Panel_2.png", {400, 150});
  player.wait(1.1);
  EXPECT_THAT(player.where("SV_Fruit_Panel_2.png"), IsAt({326, 203}));
  EXPECT_TRUE(seesArrowAt(player, kArrowAtFruit));
  EXPECT_TRUE(player.sees(kHomeButton));

  dropFruit(player, 5);
  EXPECT_EQ(globals.Ph_5_7_SelectedFruits, 5);
  EXPECT_EQ(player.timesHeard(kPickVoice), 1);

  // By its tip, well clear of the fruit.
  player.carry(Vec2{100, 360}, {0, 550});
  player.wait(0.4);
  EXPECT_THAT(player.where(kKnife), IsAt({198.61f, 372.2f}));
  EXPECT_TRUE(seesArrowAt(player, kArrowAtKnife));
  EXPECT_TRUE(player.sees(kHomeButton));
  EXPECT_TRUE(player.sees("SV_Fruit_5.png"));
}

}  // namespace
}  // namespace tortelane::fruit_chooser
