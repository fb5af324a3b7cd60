/*
 * Sprays oil on the pan for as long as the child moves the can over it. Each move that brings the
 * nozzle over the oil spot is counted in sprayMoves, and the count sets how far the oil has
 * spread. At kMovesToFinish the drag ends by itself. An early release puts the can back but leaves
 * the count as it is, so the next try goes on from there.
 */
#include "levels/pancake/stove/oil_spray.h"

#include "levels/pancake/stove/pan.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kStandingCan{"spary_Kept.png", {883, 230}, 2};
constexpr SpriteLayout kCan{
    .picture = "spary_Use.png", .at = kStandingCan.at, .z = 20, .rotation = 15, .visible = false};
constexpr SpriteLayout kShadow{"spary_Shadow.png", {852, 167}, 1};
constexpr SpriteLayout kOilSpot{
    .picture = "spray_onPan.png", .at = {275, 524}, .z = 3, .scale = 0.5f, .opacity = 0};

constexpr Arrow kAtCan{{890, 298}};
constexpr Arrow kAtPan{{269, 604}};
constexpr Vec2 kFollowOffset{10, 40};
constexpr Rect kNozzle{-50, 30, 30, 30};

constexpr Prompt kOilPrompt{Topic::Oil, "put few drops of oil .mp3", 1.9f};
constexpr Prompt kHiss{Topic::Spray, "spray.mp3", 12.54f};

constexpr int kMovesToAppear = 4;
constexpr int kMovesToFinish = 60;
struct Spread {
  int fromMove;
  float scale;
};
// Widest first, because spreadOil() takes the first match: move 45 has passed all three marks and
// must get 0.9.
constexpr Spread kSpreads[] = {{40, 0.9f}, {20, 0.75f}, {6, 0.6f}};

}  // namespace

OilSpray::OilSpray(Kitchen& kitchen)
    : DragStep(kitchen, kAtCan),
      standingCan(addSprite(kStandingCan)),
      can(addSprite(kCan)),
      shadow(addSprite(kShadow)),
      oilSpot(addSprite(kOilSpot)),
      mist(spary_part()) {}

ParticleSystem& OilSpray::spary_part() {
  // Measured from the can, so the can has to be built before the mist.
  const Vec2 nozzle{can.width() / 5.85f, can.height() / 1.05f};
  ParticleSystem& system = AddParticle(can, "spray.plist", nozzle, true, false, -19);
  system.setScale({-1, 1});
  system.setRotation(-40);
  return system;
}

void OilSpray::pick() {
  scene.pointAt(kAtPan);
  kitchen.prompts.maybeSay(kOilPrompt);
  standingCan.hide();
  shadow.hide();
  // putCanBack() leaves the can turned to -50, so its tilt is set again for the new drag.
  can.setRotation(kCan.rotation);
  can.setPosition(scene.touchPoint + kFollowOffset);
  can.show();
}

void OilSpray::follow() {
  can.setPosition(scene.touchPoint + kFollowOffset);
  if (!(can.position() + kNozzle).meets(oilSpot.box())) return;
  spray();
  // The count rises by one at a time, so it cannot step over the final value.
  if (++sprayMoves == kMovesToFinish) return finish();
  spreadOil();
}

void OilSpray::release() {
  putCanBack();
  pointHome(0);
}

void OilSpray::spray() {
  mist.restart();
  // The hiss is started again only once its topic is free, or it would pile up with each move.
  if (!kitchen.prompts.recent(kHiss.topic)) spraySoundId = kitchen.prompts.play(kHiss);
  scene.arrowHint().HideArrowHint();
}

void OilSpray::spreadOil() {
  // Moves 1 to 4 fade the spot in, move 5 changes nothing, and from move 6 it grows to 0.6.
  if (sprayMoves <= kMovesToAppear) return oilSpot.run(fadeIn(0.2f));
  for (const auto& [fromMove, scale] : kSpreads) {
    if (sprayMoves >= fromMove) return oilSpot.run(scaleTo(0.2f, scale));
  }
}

void OilSpray::finish() {
  letGo();
  putCanBack();
  oilSpot.run(together(scaleTo(0.2f, 1), fadeTo(0.2f, 50)));
  kitchen.praiseAfter(0.2f);
  scene.toolBurst(kMiddleOfPan, 2.7f);
  kitchen.nextStep(0.3f);
}

void OilSpray::putCanBack() {
  mist.stop();
  // Frees the hiss at once, as its sound is cut short here; otherwise the next spraying could be
  // silent.
  kitchen.prompts.forget(kHiss.topic);
  audio().stop(spraySoundId);
  can.run(sequence(swingTo(0.2f, kCan.at, -50), hideSelf()));
  standingCan.run(showAfter(0.2f));
  shadow.run(showAfter(0.2f));
}

}  // namespace tortelane::pancake
