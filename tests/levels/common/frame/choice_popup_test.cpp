#include <fmt/core.h>

#include "kit/effects.h"
#include "levels/fruit_candy/recipe.h"
#include "support/journey.h"

namespace tortelane {
namespace {

using testing::IsEmpty;

constexpr std::string_view kPopup = "Complete_PopupBg.png";

/// A recipe that opens by asking her to choose, and what she may choose from while it asks.
struct Choice {
  int level;
  std::string_view name;
  /// Each of the five things on the panel.
  std::string_view choice;
  /// What follows the finger once one is taken, if not the thing itself.
  std::string_view inHand;
  /// A short drag that leaves the choice open.
  Vec2 nudge;
  /// Where a carried choice is taken, and what shows that it was.
  Vec2 board;
  std::string_view taken;
  /// What a tap on the sign points at, how long after, and what it says.
  Vec2 firstChoice;
  double cueWait;
  std::string_view chooseVoice;
};

void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.name; }

constexpr Choice kRollCake{.level = 5,
                           .name = "FruitChooser",
                           .choice = "SV_Fruit_Panel_{}.png",
                           .nudge = {0, 20},
                           .board = {512, 400},
                           .taken = "SV_Fruit_{}.png",
                           .firstChoice = {127, 316},
                           .cueWait = 2};

/// The jelly opens with the roll cake's chooser.
Choice inJelly(Choice choice) {
  choice.level = 7;
  choice.name = "Jelly";
  return choice;
}

const Choice kChoices[] = {
    {2,
     "Smoothie",
     "SV_Fruit_Panel_{}.png",
     "SV_Fruit_Panel_{}_shd.png",
     {0, 20},
     {512, 400},
     "SV_Fruit_{}.png",
     {164, 325},
     1},
    {3,
     "FruitCandy",
     "Ph3_p1_Fruits_OnPanel_{}.png",
     "Ph3_p1_Fruits_OnPlate_{}_1.png",
     {0, -20},
     {371, 400},
     "Ph3_p1_Fruits_OnPlate_{}_1.png",
     {128, 285},
     2},
    kRollCake,
    inJelly(kRollCake),
    {6,
     "Sandwich",
     "SAN_Bread_{}_onPanel.png",
     {},
     {0, 10},
     {512, 400},
     "SAN_Bread_{}.png",
     {127, 316},
     0,
     "ph6_CHOOSE THE BREAD YOU LOVE .mp3"},
};

/// Longer than any wait between a tap on the sign and its arrow.
constexpr double kPastTheCue = 2.5;

void awaitAllFive(Player& player, std::string_view choice) {
  player.waitUntil("all five to choose from", [&] {
    for (int n = 1; n <= 5; ++n) {
      const auto it = player.find(numbered(choice, n));
      if (!it || it->actions > 1 || it->box.height < 40) return false;
    }
    return true;
  });
  player.wait(1);
}

Rect popupBox(const Player& player) { return player.find(kPopup).value().box; }

class ChoicePopup : public testing::TestWithParam<Choice> {
 protected:
  ChoicePopup() {
    openLevel(player, choice.level);
    awaitAllFive(player, choice.choice);
  }

  const Choice& choice = GetParam();
  Player player;
};

// A child who never taps the sign must still be able to choose, at once and from every plate.
TEST_P(ChoicePopup, LeavesEveryChoiceFreeWhileItAsks) {
  snapshot(player, fmt::format("popup-{}", choice.name));
  ASSERT_TRUE(player.sees(kPopup));
  EXPECT_LT(popupBox(player).width, 1024) << "the sign is not the size of the window";

  for (int n = 1; n <= 5; ++n) {
    const std::string picture = numbered(choice.choice, n);
    EXPECT_FALSE(popupBox(player).meets(player.find(picture).value().box))
        << picture << " is under the sign";
  }

  for (int n = 1; n <= 5; ++n) {
    // What she holds must move with her finger, not merely stay near where it lay.
    const std::string picture = numbered(choice.choice, n);
    const Vec2 from = player.where(picture);
    player.press(from);
    player.slideTo(from + choice.nudge / 2);
    player.wait(0.4);  // past the bounce of the pick
    const std::string inHand = numbered(choice.inHand.empty() ? choice.choice : choice.inHand, n);
    ASSERT_TRUE(player.sees(inHand)) << picture << " was not taken";
    const Vec2 before = player.where(inHand);
    player.slideTo(from + choice.nudge);
    EXPECT_THAT(player.where(inHand) - before, IsNear(choice.nudge / 2, 2))
        << picture << " does not follow her finger";
    player.lift();
    player.wait(1);
  }

  const std::string last = numbered(choice.choice, 5);
  player.carry(last, choice.board);
  player.wait(1);
  EXPECT_TRUE(player.sees(numbered(choice.taken, 5)));
  EXPECT_THAT(missingAssets(player), IsEmpty());
}

// Once she has taken her first choice, the sign has done its job: it goes without a word, and
// nothing is left of it to point her back at the panel.
TEST_P(ChoicePopup, LeavesQuietlyOnceSheHasChosen) {
  const Vec2 sign = player.where(kPopup);
  const std::string first = numbered(choice.choice, 2);
  player.press(first);
  watch(player, 0.4, fmt::format("popup-{}-chosen", choice.name));
  EXPECT_FALSE(player.sees(kPopup)) << "the sign stays over her work";
  EXPECT_FALSE(player.sees("Text-Popup.png"));

  player.slideTo(choice.board);
  player.lift();
  watch(player, 1, fmt::format("popup-{}-dropped", choice.name));
  ASSERT_TRUE(player.sees(numbered(choice.taken, 2)));
  player.tap(sign);
  player.wait(kPastTheCue);
  EXPECT_FALSE(seesArrowAt(player, choice.firstChoice)) << "an arrow for a choice she has made";
  if (!choice.chooseVoice.empty()) {
    EXPECT_EQ(player.timesHeard(choice.chooseVoice), 0) << "a voice for a choice she has made";
  }
}

// A quick child takes her choice before the tap's arrow is due; it must not come while she holds
// it.
TEST_P(ChoicePopup, PointsAtNoChoiceOnceOneIsTaken) {
  player.tap(player.where(kPopup));
  player.wait(0.3);
  const Vec2 from = player.where(numbered(choice.choice, 2));
  player.press(from);
  player.slideTo(from + choice.nudge);
  player.wait(kPastTheCue);
  EXPECT_FALSE(seesArrowAt(player, choice.firstChoice)) << "a late arrow for a choice she holds";
  player.lift();
}

// Tapping it still sends it away, and then nothing of it is left to take a touch.
TEST_P(ChoicePopup, GoesAwayWhenTapped) {
  player.tap(player.where(kPopup));
  player.wait(0.5);
  EXPECT_FALSE(player.sees(kPopup));
  EXPECT_FALSE(player.sees("Text-Popup.png"));
}

// Before she has chosen, a tap shows her where to choose from, each recipe in its own time, and
// says so where it speaks.
TEST_P(ChoicePopup, ATapPointsAtTheFirstChoiceInItsTime) {
  player.tap(player.where(kPopup));
  const double tapped = player.now();
  const double shown = player.waitUntil("the arrow at the first choice",
                                        [&] { return seesArrowAt(player, choice.firstChoice); });
  EXPECT_NEAR(shown - tapped, choice.cueWait, kMoment);
  if (!choice.chooseVoice.empty()) {
    EXPECT_NEAR(player.waitForSound(choice.chooseVoice), tapped, kMoment);
  }
}

// No edge of the sign she sees lies outside what takes her tap.
TEST(ChoicePopupEdges, GoesAwayWhereverTheSignIsTapped) {
  constexpr float kInside = 15;
  struct Edge {
    std::string_view name;
    /// Where on the sign's box its middle lies, as shares of the width and height.
    Vec2 share;
    Vec2 inward;
  };
  constexpr Edge kEdges[] = {{"top", {0.5f, 1}, {0, -1}},
                             {"bottom", {0.5f, 0}, {0, 1}},
                             {"left", {0, 0.5f}, {1, 0}},
                             {"right", {1, 0.5f}, {-1, 0}}};
  for (const Choice& choice : kChoices) {
    for (const Edge& edge : kEdges) {
      Player player;
      openLevel(player, choice.level);
      awaitAllFive(player, choice.choice);
      const Rect sign = player.find("Text-Popup.png").value().box;
      const Vec2 point =
          Vec2{sign.x + edge.share.x * sign.width, sign.y + edge.share.y * sign.height} +
          edge.inward * kInside;
      player.tap(player.toScene(point));
      player.wait(0.5);
      EXPECT_FALSE(player.sees("Text-Popup.png")) << choice.name << ", near its " << edge.name;
    }
  }
}

// By the time the sticks come, her fruits have sent the sign away, and every stick can be taken.
TEST(ChoicePopupBeforeSticks, LeavesEveryStickFree) {
  Player player;
  openLevel(player, 3);
  awaitAllFive(player, "Ph3_p1_Fruits_OnPanel_{}.png");
  for (const int place : {0, 1}) {
    fruit_candy::carryUpTo(player, fruit_candy::plateFruit(place + 1),
                           fruit_candy::kTrayPlaces[place]);
    player.wait(0.4);
  }
  awaitAllFive(player, "Ph3_p1_Stick-box-{}.png");
  snapshot(player, "popup-FruitCandy-sticks");

  for (int n = 1; n <= 5; ++n) {
    const Vec2 box = player.where(fruit_candy::stickBox(n));
    ASSERT_FALSE(player.sees(kPopup));
    player.press(box);
    player.slideTo(box - Vec2{0, 20});
    EXPECT_THAT(player.where(numbered("Ph3_p1_Stick-{}.png", n)), IsNear(box - Vec2{0, 20}, 100))
        << "stick " << n << " does not follow her finger";
    player.lift();
    player.wait(1);
  }
}

INSTANTIATE_TEST_SUITE_P(, ChoicePopup, testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tortelane
