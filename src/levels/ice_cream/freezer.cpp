/*
 * Takes the jug over from the blender, whose layer also holds the cabinet. FreezerEntry() brings
 * the cabinet in and waits for a drag; once the drag reaches the zone, putJugIn() takes over and a
 * timer shuts the door. fridgePhase guards the order, as the jug can be picked up only while it is
 * awaited. The jug is three sprites, so every move is applied to each of them.
 */
#include "levels/ice_cream/freezer.h"

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr SpriteLayout kShadow{
    .picture = "Fridge_shadow.png", .at = {230.35f, 441.80f}, .opacity = 0};
constexpr SpriteLayout kFreezer{.picture = "Fridge.png", .at = {230.35f, 541.67f}, .opacity = 0};
constexpr SpriteLayout kDoor{.picture = "Fridge_Door_4.png", .at = kFreezer.at, .opacity = 0};
constexpr SpriteLayout kBarFrame{
    .picture = "Fridge_Progress_1.png", .at = {244.49f, 439.85f}, .opacity = 0};
constexpr Vec2 kSteam{236.38f, 471.76f};
constexpr Scale kSteamScale{0.7f, 0.4f};
constexpr Vec2 kSnowflakes{236.38f, 481.76f};
constexpr Vec2 kStandsAt{243.35f, 541.67f};
constexpr Vec2 kAway{-10, 0};

constexpr std::string_view kDoorFrames = "Fridge_Door_{}.png";
constexpr int kOpen = 1;
constexpr int kShut = 4;
constexpr int kOverJugZ = 15;

constexpr Arrow kTakeJug{{421, 505}, 310, BobUpLeft};
constexpr Vec2 kRing{247, 547};
constexpr Rect kFreezerZone{206.43f, 505.55f, 200, 200};
constexpr Vec2 kJugInside{246.43f, 575.55f};
constexpr float kJugInsideScale = 0.6f;
constexpr Vec2 kFrozenStars{201.53f, 566.64f};

}  // namespace

Freezer::Freezer(Stall& stall, Blender& blender, Callback shut)
    : Stage(stall, std::move(shut)),
      blender(blender),
      shadow(blender.layer().addSprite(kShadow)),
      freezer(blender.layer().addSprite(kFreezer)),
      freezingSteam(addEmitter(blender.layer(), "freezeSteamFeetInIce.plist", kSteam)),
      door(blender.layer().addSprite(kDoor)),
      freezerReady(addEmitter(blender.layer(), "freezerReadyOnOpening.plist", kSnowflakes)),
      barFrame(blender.layer().addSprite(kBarFrame)),
      freezeBar(ProgressBar::addTo(barFrame, {"Fridge_Progress_2.png", barFrame.size().centre()},
                                   Fill::Rightward)) {
  freezingSteam.setScale(kSteamScale);
}

void Freezer::FreezerEntry() {
  fridgePhase = Phase::AwaitingJug;
  for (Sprite* part : cabinet()) part->run(swingIn(0.2f, kStandsAt));
  barFrame.run(fadeIn(0.2f));
  stall.timers().once("OpenFreezer", 0.5f, [this] { OpenFreezer(); });
  // A quick child may have put it in already.
  stall.after(0.5f, [this] {
    if (awaitingJug()) stall.StartSound("PLACE IT IN THE REFRIGERATOR .mp3", 0);
  });
  pointAtJugSoon();
  stall.Touch_On();
}

void Freezer::OpenFreezer() {
  audio().play("oven open.mp3");
  freezerReady.restart();
  // The frames run down from 4 to 1 to open the door; CloseFreezer() runs them from 1 up to 4.
  door.run(animate(numbered(kDoorFrames, kShut, kOpen), 0.2f));
}

void Freezer::onTouchesBegan() {
  const Sprite& jug = *blender.jug().front();
  // A jug still gliding home is refused, since dragHome would then note a point on the way instead
  // of its place. The back sprite stands for the whole jug here.
  if (!awaitingJug() || jug.busy() || !jug.holds(stall.touchPoint)) return;
  startDrag(kRing);
  dragHome = jug.position();
  blender.liftJug();
}

void Freezer::onTouchesMoved() {
  if (!isDragging) return;
  for (Sprite* part : blender.jug()) part->setPosition(dragPoint());
  // The jug goes in as soon as it reaches the zone, without waiting for the finger to lift.
  if (kFreezerZone.holds(dragPoint())) putJugIn();
}

void Freezer::onTouchesEnded() {
  if (!isDragging) return;
  isDragging = false;
  // A drag that is still on when the finger lifts never reached the zone, so the jug goes back and
  // the hint is offered again.
  blender.returnJug(dragHome);
  pointAtJugSoon();
}

void Freezer::pointAtJugSoon() {
  pointAtSoon(kTakeJug, 0.2f, [this] { return awaitingJug(); });
}

void Freezer::putJugIn() {
  finishDrag();
  // From here awaitingJug() is false, so the jug can't be picked up again and the spoken request
  // in FreezerEntry() is skipped if it is still to come.
  fridgePhase = Phase::JugInside;
  for (Sprite* part : blender.jug()) {
    part->run(together(moveTo(0.3f, kJugInside), scaleTo(0.3f, kJugInsideScale)));
  }
  audio().play("put_on_tray3.mp3");
  // The jug needs 0.3 s to settle, so the door starts to shut 0.2 s after that.
  stall.timers().once("CloseFreezer", 0.5f, [this] { CloseFreezer(); });
  stall.StartSound("WAIT FOR SOMETIME .mp3", 2);
}

void Freezer::CloseFreezer() {
  stall.run(FxSoundAction::create("Ice cream machine.mp3", 6));
  freezeBar.run(sequence(delay(0.8f), progressFromTo(5, 0, 100)));
  freezingSteam.restart();

  // After a quick drop the door is still opening, and would end up open.
  door.stopActions();
  // liftJug() left the jug at z 5, so the door has to rise above that to hide it.
  door.setZ(kOverJugZ);
  door.run(sequence(animate(numbered(kDoorFrames, kOpen, kShut), 0.1f),
                    FxSoundAction::create("oven close.mp3", 0.2f)));
  // This reports while the door is only starting to shut. The bar fills on its own for 0.8 + 5 =
  // 5.8 s, so whoever is told must not take the freezing as over.
  done();
}

void Freezer::FreezerExitEffect() {
  for (Sprite* part : cabinet()) {
    stall.run(exitSound(0.2f));
    part->run(swingOut(0.2f, kAway));
  }
  // The jug leaves with the cabinet, as Blender::leave() doesn't move it.
  for (Sprite* part : blender.jug()) part->run(swingOut(0.2f, kAway));
  barFrame.run(swingOut(0.2f, kAway));
  freezeBar.run(fadeOut(0.2f));
  freezingSteam.stop();
  freezingSteam.park();
  stall.burstStars(kFrozenStars);
}

}  // namespace tortelane::ice_cream
