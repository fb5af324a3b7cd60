/*
 * Shows one sugar packet as two sprites, one lying on the table and one in the hand, and swaps
 * them as it is picked up and put down. While it is carried, follow answers whether it covers the
 * pot. Over the pot, drop runs the pour and then calls sweetened; otherwise putBack restores the
 * table and its arrow.
 */
#include "levels/jelly/stove/sugar_packet.h"

#include "levels/common/batter/sugar_stream.h"
#include "levels/jelly/stove/pot.h"

namespace tortelane::jelly {
namespace {

// Both sprites start here, far to the right of kHome (x 1500 against 885). The one on the table
// slides in, and the one in the hand stays until pick places it.
constexpr Vec2 kWings{1500, 323};
constexpr Vec2 kHome{885, 390};
constexpr Vec2 kPouringAt{652, 607};
constexpr float kPourSeconds = 2;
constexpr Vec2 kSugarGrains[] = {{517, 630}, {508, 622}, {499, 607}, {497, 590}, {489, 581},
                                 {483, 560}, {476, 547}, {476, 525}, {472, 506}, {468, 487},
                                 {470, 463}, {467, 446}, {465, 415}, {468, 383}};
/// One as every other grain vanishes.
constexpr float kHisses[] = {0.7f, 0.9f, 1.1f, 1.3f, 1.5f, 1.7f, 1.9f};

constexpr Arrow kTakeSugar{{893, 582}};
constexpr Arrow kPourHere{{453, 530}, 305.39f, BobUpLeft};

}  // namespace

SugarPacket::SugarPacket(LevelSceneFrame& scene, Callback sweetened)
    : CarryStep(scene),
      sweetened(std::move(sweetened)),
      sugarOnTable(addSprite({"Ph3_p2_Sugar-packet-on-Table.png", kWings})),
      sugarInHand(
          addSprite({.picture = "Ph3_p2_Sugar-packet-on-Hand.png", .at = kWings, .rotation = 47})) {
  slideIn(sugarOnTable, 5, kHome);
  ScaleInOutEffect(sugarOnTable);
  // The arrow comes just after the five-second slide, when the packet has reached the place it
  // points at.
  scene.pointAt(kTakeSugar, 5.1f);
}

void SugarPacket::pick() {
  sayOnce(kAddSugar, sugarVoiceSaid);
  scene.pointAt(kPourHere);
  // The packet may still be sliding or pulsing when it is caught. Its actions have to end first,
  // or the pulse would overwrite the zero scale and the packet on the table would show again and
  // could be picked.
  sugarOnTable.stopActions();
  sugarOnTable.setScale(0);
  sugarInHand.setPosition(scene.touchPoint);
  sugarInHand.setZ(10);
}

bool SugarPacket::follow(Vec2 finger) {
  holdAbove(sugarInHand, finger, 15);
  return sugarInHand.holds(kOverPot);
}

void SugarPacket::drop() {
  audio().play(kPutDown);
  // The packet is carried at the 47 degrees of its layout, and only the pour turns it to 0. A
  // packet that is merely put back keeps its tilt for the next try.
  sugarInHand.setRotation(0);
  sugarInHand.setPosition(kPouringAt);
  pourSugarGrains(scene, "Ph3_p2_Sugar-particle.png", 1, kSugarGrains);
  for (const float wait : kHisses) scene.sayAfter(wait, "ph1_p1_sugar pour.mp3", 0.6f);
  scene.toolBurst(kOverPot, kPourSeconds);
  // The timer matches the length of the burst, and the last hiss, at 1.9 seconds, still falls
  // within it. The callback comes last because it begins the next step; nothing of this one is
  // used after it.
  scene.partSwitch.in(kPourSeconds, [this] {
    standOnTable();
    sweetened();
  });
}

void SugarPacket::putBack() {
  standOnTable();
  scene.pointAt(kTakeSugar);
}

void SugarPacket::standOnTable() {
  sugarInHand.park();
  sugarOnTable.setScale(1);
  // A packet caught as it slid in would otherwise stay there, perhaps out of reach.
  sugarOnTable.setPosition(kHome);
}

}  // namespace tortelane::jelly
