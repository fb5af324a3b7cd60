/*
 * Runs the stove scene as a chain of steps: the full jug, the sugar packet and the boiling each
 * receive a callback that begins what follows. The last callback waits half a second and then
 * hands over to the next scene. Touches on the two props in the background are answered here,
 * apart from that chain.
 */
#include "levels/jelly/stove/stove_scene.h"

#include "levels/jelly/finishing/finishing_scene.h"
#include "levels/jelly/stove/boiling.h"
#include "levels/jelly/stove/full_jug.h"
#include "levels/jelly/stove/sugar_packet.h"

namespace tortelane {
namespace {

constexpr Vec2 kPropFoot{0.32f, 0.02f};
constexpr GasStove::Layout kStove{
    .body = {506, 380},
    .offButton = {438, 293},
    .onButton = {392, 292},
    .flame = {516, 339},
    .steamLeft = {448, 485},
    .steamRight = {512, 472},
    .boilingSound = "Ph7_p2_Boiling mixture.mp3",
};
constexpr SpriteLayout kBowlBack{"Ph3_p2_Bowl_Back.png", {522, 435}};
constexpr SpriteLayout kBowlFront{"Ph3_p2_Bowl_Front.png", {522, 437}, 3};

}  // namespace

Phase7_P3_Jelly_View::Phase7_P3_Jelly_View()
    : LevelSceneFrame({}),
      background(addSprite({"Ph3_p2_BG.png", kCentre})),
      purpleBottle(addSprite({"Ph3_p2_Purple-Bottle.png", {42 - kI5_Width, 390}, 0, kPropFoot})),
      ketchup(addSprite({"Ph3_p2_Ketchup.png", {964, 460}, 0, kPropFoot})),
      stove(*this, kStove) {
  announceScreen("tortelane : Phase7_P3_Jelly_View");
  // The front of the bowl has z 3 and the back keeps the default, so whatever is drawn between the
  // two appears to be inside the pot.
  addSprite(kBowlBack);
  addSprite(kBowlFront);
  beginStep<jelly::FullJug>([this] { addSugar(); });
  fitWideScreen(*this);
}

bool Phase7_P3_Jelly_View::onTouchesBegan() {
  LevelSceneFrame::onTouchesBegan();
  for (Sprite* prop : {&purpleBottle, &ketchup}) {
    // A prop that is still moving is passed over, so quick taps cannot pile one hop on another.
    // The hop itself has no net movement and ends where it began.
    if (!prop->holds(touchPoint) || prop->busy()) continue;
    TapSound();
    Rotate_Sprite(*prop);
    prop->run(jumpBy(1, {0, 0}, 20));
  }
  return true;
}

void Phase7_P3_Jelly_View::addSugar() {
  beginStep<jelly::SugarPacket>([this] { boil(); });
}

void Phase7_P3_Jelly_View::boil() {
  beginStep<jelly::Boiling>(stove, [this] { partSwitch.in(0.5f, [this] { level_complete(); }); });
}

void Phase7_P3_Jelly_View::level_complete() {
  partSwitch.toScene(2, Ph7_p4_Jelly_View::createScene);
}

}  // namespace tortelane
