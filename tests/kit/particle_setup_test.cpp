/*
 * Asks for particle bursts on a stage and checks their sounds, pictures and leftover children.
 * ResetParticle keeps one pending burst, which a later request replaces, while AddParticle starts
 * independent systems side by side.
 */
#include "support/test_kitchen.h"

namespace tortelane {
namespace {

using namespace testing;
using enum Event::Type;

struct Bursts : Test {
  ~Bursts() override { EXPECT_THAT(missingAssets(player), IsEmpty()); }

  Player player;
  Sprite& backdrop = emptyStage(player).addSprite({"mainscreen_background.png", kCentre});
  ParticleSetup& bursts = backdrop.parent()->add<ParticleSetup>(0);
};

TEST_F(Bursts, ALaterBurstReplacesOneThatIsStillToCome) {
  fitWideScreen(*bursts.parent());
  bursts.ResetParticle(false, {300, 200}, 0.8f);
  player.wait(0.3);
  const double asked = player.now();
  // The first burst was due 0.5 seconds from now. Its replacement counts its own full second from
  // this call, and the sound list below has no entry for the dropped one.
  bursts.ResetParticle(true, kCentre, 1);
  EXPECT_NEAR(player.waitForSound("PARTICLE.mp3") - asked, 1, kMoment);
  player.wait(0.6);
  snapshot(player, "burst-part");

  player.wait(4);
  bursts.ResetParticle(false, {300, 200}, 0);
  player.wait(0.3);
  snapshot(player, "burst-tool");
  EXPECT_THAT(namesSince(player, Sound), ElementsAre("PARTICLE.mp3", "PARTICLE 1.mp3"));
  EXPECT_THAT(namesSince(player, Particles),
              ElementsAre("PhaseCompleteParticle.plist", "ToolCompleteParticle.plist"));
  // The earlier burst remains as a child after it has finished, so the newer one is at index 1.
  ASSERT_THAT(bursts.children(), SizeIs(2));
  EXPECT_EQ(bursts.children()[1]->position(), (Vec2{300, 200}));
}

TEST_F(Bursts, ThreeSystemsBringTheirOwnSoundAndLeaveIfAsked) {
  fitWideScreen(*bursts.parent());
  AddParticle(bursts, "ToolApplyParticle.plist", {100, 400}, false, true, 0);
  AddParticle(bursts, "ToolCompletionPar.plist", {500, 400}, false, true, 0);
  AddParticle(bursts, "ViewCmplt_StarParticle.plist", {900, 400}, false, true, 0);
  // The two flags are the reverse of those above: this system brings no sound and stays on.
  const auto& kept = AddParticle(bursts, "SpinWheelParticle.plist", kCentre, true, false, 0);
  player.wait(0.35);
  snapshot(player, "burst-named");
  player.wait(6);

  EXPECT_THAT(
      namesSince(player, Sound),
      ElementsAre("ToolApplyParticle.mp3", "ToolCompletionPar.mp3", "ViewCmplt_StarParticle.mp3"));
  // After 6 seconds the other three have removed themselves; the fourth is still a child, though
  // it has no particles left.
  ASSERT_THAT(bursts.children(), SizeIs(1));
  EXPECT_EQ(kept.particleCount(), 0);
}

}  // namespace
}  // namespace tortelane
