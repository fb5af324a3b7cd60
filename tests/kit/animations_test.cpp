/*
 * Runs single actions and ready-made effects on one sprite and samples it at chosen moments of the
 * player's clock. Sample times lie slightly to either side of a change, so a step that comes early
 * or late is caught. Lengths are measured by waiting until the sprite is no longer busy.
 */
#include "kit/unused/spare_helpers.h"
#include "support/test_kitchen.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

constexpr Vec2 kHome{300, 200};
constexpr std::string_view kLongClip = "Please write a review.mp3";

struct Animations : Test {
  // Counts from the moment of the call, so a sprite that is already at rest gives 0.
  double secondsUntilIdle() {
    const double began = player.now();
    return player.waitUntil("rest", [&] { return !sprite.busy(); }) - began;
  }

  Player player;
  Sprite& sprite = emptyStage(player).addSprite({"Arrow_Hint.png", kHome});
};

TEST_F(Animations, ASoundStepCutsItsClipAtItsOwnEnd) {
  // The delay keeps the sprite busy for 2 seconds, so a Stop at 1 second can only come from the
  // sound step's own end.
  sprite.run(together(FxSoundAction::create(kLongClip, 1), delay(2)));
  const double began = player.waitForSound(kLongClip);
  player.wait(2);
  ASSERT_THAT(player.eventsOf(Stop), SizeIs(1));
  EXPECT_NEAR(player.eventsOf(Stop)[0].t - began, 1, kMoment);
}

TEST_F(Animations, ADroppedSoundStepPlaysOn) {
  sprite.run(FxSoundAction::create(kLongClip, 2));
  player.wait(0.5);
  // Stopped at 0.5, the step does not reach the cut due at 2 seconds, and the clip is left to play
  // out.
  sprite.stopActions();
  player.wait(2);
  EXPECT_EQ(player.timesHeard(kLongClip), 1);
  EXPECT_THAT(player.eventsOf(Stop), IsEmpty());
}

TEST_F(Animations, PictureAndOrderChangeBetweenTheirNeighbours) {
  // The picture changes after 0.5 seconds and the move ends at 1. The samples at 0.45, 0.95 and
  // 1.05 therefore see nothing changed, then the new picture with the old order, then the new
  // order and tag.
  sprite.run(sequence(FxImageChange::create("Z.png", 0.5f), moveBy(0.5f, {100, 0}),
                      FxZorderLocal::create(5), FxTagChange::create(7), delay(1)));
  player.wait(0.45);
  EXPECT_EQ(sprite.pictureName(), "Arrow_Hint.png");
  EXPECT_EQ(sprite.position(), kHome);
  player.wait(0.5);
  EXPECT_EQ(sprite.pictureName(), "Z.png");
  EXPECT_EQ(sprite.z(), 0);
  player.wait(0.1);
  EXPECT_EQ(sprite.z(), 5);
  EXPECT_EQ(sprite.tag(), 7);

  sprite.run(FxImageChange::create("Arrow_Hint.png", 0.5f));
  player.wait(0.2);
  sprite.stopActions();
  player.wait(1);
  EXPECT_EQ(sprite.pictureName(), "Z.png") << "stopping the sprite cancels the change";
}

TEST_F(Animations, CannedEffectsTakeTheirTimeAndEndInTheirPlace) {
  // Start and end are offsets from kHome. The slides last the 0.2 and 0.5 passed in, 0.7 together,
  // while the others have lengths of their own. Pulses and the wobble end at scale 1 whatever the
  // sprite had before; the value 12 matches no effect and changes nothing.
  constexpr struct {
    ActionEffects effect;
    Vec2 start, end;
    double seconds;
    float scale;
  } kCases[] = {
      {EnterFromTop, {0, 768}, {}, 0.7, 0.6f},
      {EnterFromBottom, {0, -768}, {}, 0.7, 0.6f},
      {EnterFromLeft, {-1024, 0}, {}, 0.7, 0.6f},
      {EnterFromRight, {1024, 0}, {}, 0.7, 0.6f},
      {ExitToTop, {}, {0, 768}, 0.7, 0.6f},
      {ExitToBottom, {}, {0, -768}, 0.7, 0.6f},
      {ExitToLeft, {}, {-1024, 0}, 0.7, 0.6f},
      {ExitToRight, {}, {1024, 0}, 0.7, 0.6f},
      {ShrinkPulse, {}, {}, 0.9, 1},
      {GrowPulse, {}, {}, 0.9, 1},
      {Shake, {}, {}, 0.98, 0.6f},
      {Wobble, {}, {}, 1, 1},
      {ActionEffects{12}, {}, {}, 0, 0.6f},
  };
  for (const auto& [effect, start, end, seconds, scale] : kCases) {
    SCOPED_TRACE(static_cast<unsigned>(effect));
    // Exits leave the sprite elsewhere and some effects leave it at scale 1, so both are set again
    // for each case.
    sprite.setPosition(kHome);
    sprite.setScale(0.6f);
    FxActionEffects::FxEntryAction(sprite, 0.2f, 0.5f, effect);
    // Read before any time passes: the call itself puts the sprite at its starting place.
    EXPECT_THAT(sprite.position(), IsAt(kHome + start));
    EXPECT_NEAR(secondsUntilIdle(), seconds, 0.02);
    EXPECT_THAT(sprite.position(), IsAt(kHome + end));
    EXPECT_EQ(sprite.scale(), Scale(scale));
  }
}

TEST_F(Animations, APickedToolHopsAndStillFollowsTheFinger) {
  sprite.setScale(0.5f);
  FxEffects::BouncingJelly_Inner(sprite, 0.1f, 0);
  player.wait(0.3);
  EXPECT_THAT(sprite.position(), IsAt(kHome + Vec2{0, 25}));
  // Moves the sprite sideways in mid-hop, as a drag would. The hop must work on the height alone,
  // or its end would pull x back from 700.
  sprite.setX(700);
  EXPECT_NEAR(secondsUntilIdle(), 0.2, 0.02);
  EXPECT_THAT(sprite.position(), IsAt({700, kHome.y}));
  EXPECT_EQ(sprite.scale(), Scale(1));
}

TEST_F(Animations, AnAttentionPulseWaitsBeforeEveryBeat) {
  FxEffects::Indication_Circle_Large(sprite, 0.2f, 0.3f);
  for (int beat = 0; beat < 3; ++beat) {
    // One beat takes 0.7 seconds: 0.3 at rest, 0.2 growing to 1.15 and 0.2 shrinking back. Three
    // rounds show that the rest is repeated and not just an opening delay.
    player.wait(0.3);
    EXPECT_NEAR(sprite.scale().x, 1, 0.001);
    player.wait(0.2);
    EXPECT_NEAR(sprite.scale().x, 1.15, 0.001);
    player.wait(0.2);
  }
}

}  // namespace
}  // namespace tortelane
