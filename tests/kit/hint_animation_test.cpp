/*
 * Shows arrow, drag, blink and ring hints on an empty stage and looks at what is visible at set
 * times. Each hint can have a delay, so the tests look both before and after it is due, and also
 * check that hiding reaches hints that have not appeared yet.
 */
#include "support/test_kitchen.h"

namespace tortelane {
namespace {

using namespace testing;

constexpr std::string_view kDragArrow = "Arrow_Hint.png";
constexpr std::string_view kRing = "Common_Indication_Round.png";

struct Hints : Test {
  // Runs while the player still exists, so the asset check covers whatever the test has shown.
  ~Hints() override { EXPECT_THAT(missingAssets(player), IsEmpty()); }

  Player player;
  HintAnimation& hint = emptyStage(player).add<HintAnimation>(0);
};

TEST_F(Hints, TheArrowBobsAndStaysPutUntilTheNextHintIsDue) {
  EXPECT_EQ(player.countInView(""), 0);
  hint.ShowArrowHint({{512, 300}});
  player.wait(0.05);
  EXPECT_THAT(player.where(kBobbingArrow), IsAt({512, 300}));
  player.wait(60.5);
  EXPECT_THAT(player.where(kBobbingArrow), IsAt({512, 315}));

  // Due in 1 second: at 0.9 the old arrow still stands in its place, at 1.5 the new one has taken
  // over. The direction 9 matches no bob, so it keeps still.
  hint.ShowArrowHint({100, 100}, 90, 1, ArrowBobDirection{9});
  player.wait(0.9);
  EXPECT_THAT(player.where(kBobbingArrow), IsAt({512, 315}));
  player.wait(0.6);
  EXPECT_THAT(player.where(kBobbingArrow), IsAt({100, 100})) << "no direction, no bob";
}

TEST_F(Hints, TheDragIsShownAsOftenAsAsked) {
  hint.OneWayHintAnimation(0.5f, {100, 200}, {400, 200}, 2, 1);
  player.wait(0.4);
  // With a delay of 0.5, a stroke is halfway at 1.0 and the next at 2.2. Halfway between x 100 and
  // 400 is 250, and the arrow sits 36 right of and 70 below that point. A third stroke would be in
  // view at 3.4, when the last check is made.
  for (int stroke = 0; stroke < 2; ++stroke) {
    EXPECT_FALSE(player.sees(kDragArrow));
    player.wait(0.6);
    EXPECT_THAT(player.where(kDragArrow), IsAt({286, 130}));
    player.wait(0.6);
  }
  player.wait(0.6);
  EXPECT_FALSE(player.sees(kDragArrow));
}

TEST_F(Hints, ADragHiddenBetweenTwoStrokesShowsAgain) {
  hint.OneWayHintAnimation(0, {100, 200}, {400, 200}, -1, 1);
  player.wait(1.1);
  ASSERT_FALSE(player.sees(kDragArrow));
  // Called in the gap when the arrow is already out of sight; this must not keep the next drag
  // from showing.
  hint.HideHint();

  hint.OneWayHintAnimation(0, {100, 200}, {400, 200}, 1, 1);
  player.wait(0.5);
  EXPECT_TRUE(player.sees(kDragArrow));
}

TEST_F(Hints, BlinksEndUnseen) {
  hint.BlinkHint({512, 300}, 3);
  player.wait(3.7);
  EXPECT_EQ(hint.dragArrow.opacity(), 255);
  player.wait(0.8);
  EXPECT_FALSE(hint.dragArrow.busy());
  EXPECT_FALSE(player.sees(kDragArrow));
}

TEST_F(Hints, HideHintClearsWhatShowsAndWhatIsStillToCome) {
  // Each hint is due after 1 second, so 0.5 hides them while they are pending and 1.5 while they
  // are showing.
  for (const double shownFor : {0.5, 1.5}) {
    hint.ShowArrowHint({200, 200}, 0, 1, BobLeft);
    hint.OneWayHintAnimation(1, {100, 200}, {400, 200}, -1, 1);
    hint.RoundHint({600, 400}, 1);
    player.wait(shownFor);
    EXPECT_EQ(player.countInView(""), shownFor > 1 ? 3 : 0);
    EXPECT_EQ(player.sees(kRing), shownFor > 1);
    hint.HideHint();
    // Long enough for a pending hint that was not cancelled to appear.
    player.wait(2);
    EXPECT_EQ(player.countInView(""), 0);
  }
}

}  // namespace
}  // namespace tortelane
