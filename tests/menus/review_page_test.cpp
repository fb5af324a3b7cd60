/*
 * Checks the review page behind marker ten: the times of its spoken lines, the limit on opening
 * the store, and the way home to the map. The page is already open when a test body starts, and
 * times are counted from that moment.
 */
#include "app/settings.h"
#include "menus/menu_test.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

constexpr std::string_view kReviewButton = "Write-A-Review.png";

struct ReviewPage : MenuTest {
  // The player belongs to the base class, so it exists before this member opens the page with it.
  const double opened = openLevel(player, 10);
};

TEST_F(ReviewPage, SpeaksItsThreeLinesAndIgnoresTheBackKey) {
  EXPECT_NEAR(player.waitForSound("Do you like this game.mp3") - opened, 1, kMoment);
  EXPECT_NEAR(player.waitForSound("Please write a review.mp3") - opened, 1, kMoment);
  EXPECT_NEAR(player.waitForSound(
                  "If you wish to give some suggestions about this game, please let us know.mp3") -
                  opened,
              7.21, kMoment);
  snapshot(player, "review");
  player.back();
  player.wait(5);
  EXPECT_EQ(player.scene(), "WriteAReview");
  // Stops are allowed only in the first three seconds, well before the last line begins at 7.21 s.
  // No stops at all pass too.
  EXPECT_THAT(player.eventsOf(Stop), Each(Field(&Event::t, Lt(opened + 3))))
      << "a line was cut short";
}

TEST_F(ReviewPage, OpensTheStoreAtMostOnceASecond) {
  player.tap(kReviewButton);
  player.wait(0.8);
  player.tap(kReviewButton);
  EXPECT_THAT(namesSince(player, Url), ElementsAre(settings::kStoreAddress));
  // Now 1.1 s after the first tap, so the next one opens the store again; the tap at 0.8 s was
  // ignored.
  player.wait(0.3);
  player.tap(kReviewButton);
  EXPECT_THAT(player.eventsOf(Url), SizeIs(2));
}

TEST_F(ReviewPage, HomeLeadsBackToMarkerTen) {
  player.wait(0.5);
  const double tapped = player.now();
  player.tap(kHomeButton);
  player.tap(kHomeButton);
  EXPECT_NEAR(player.waitForScene("LevelScreen") - tapped, 0.4, kMoment);
  // The second tap on the home button must not ask for another ad.
  EXPECT_THAT(player.eventsOf(Java, "showInterstitialAd"), SizeIs(1));
  player.wait(3.4);
  EXPECT_EQ(markerUnderPin(player), 10);
}

}  // namespace
}  // namespace tortelane
