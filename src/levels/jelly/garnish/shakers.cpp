/*
 * Lets a held shaker drop sprinkles on the jellies, one pinch at a time. Picking hides the shaker
 * on the panel and brings up its in-hand picture; following moves that picture and tests an offset
 * probe against both jellies. The hidden panel tool doubles as the timer between pinches. The
 * counts live in the shared table, where putBack reads them to decide whether to invite again.
 */
#include "levels/jelly/garnish/shakers.h"

#include "levels/common/garnish/page_buttons.h"

namespace tortelane::jelly {
namespace {

constexpr GarnishPage::Layout kPage{
    .pictures = "Ph3_p4_Decoration_On-panel_{}.png",
    .xs = {165, 330, 495, 660, 825},
    .y = 190,
    .invitation = {{165, 299}},
};
constexpr std::string_view kHeld = "Ph3_p4_Decoration_On-hand_{}.png";

constexpr Vec2 kFollowOffset{100, 5};
constexpr Vec2 kProbeOffset{150, -20};
constexpr float kBetweenPills = 0.5f;
constexpr int kMostPills = 6;
/// From the jelly's centre.
constexpr Rect kPillArea{-40, -30, 80, 90};

}  // namespace

Shakers::Shakers(LevelSceneFrame& scene, ServingTable& table, MenuItem& navNext)
    : GarnishPage(scene, table, kPage),
      navNext(navNext),
      sprinkleInHand(addSprite({numbered(kHeld, 1), kParked, 10})) {}

void Shakers::pick() {
  tool(selected).setScale(0);
  sprinkleInHand.setPicture(numbered(kHeld, selected));
  sprinkleInHand.setPosition(scene.touchPoint);
  for (const Jelly& jelly : table.jellies) jelly.pointAtIt(jelly.place.arrow);
}

void Shakers::follow(Vec2 finger) {
  sprinkleInHand.setPosition(finger + kFollowOffset);
  const Rect probe = table.probeAt(finger + kProbeOffset);
  for (Jelly& jelly : table.jellies) {
    // shakeOver makes the tool busy and the test is repeated for each jelly, so a probe that meets
    // both targets still gives one pinch, to the left jelly.
    if (!tool(selected).busy() && probe.meets(jelly.place.sprinkleTarget)) shakeOver(jelly);
  }
}

void Shakers::shakeOver(Jelly& jelly) {
  tool(selected).run(delay(kBetweenPills));
  jelly.body.run(FxSoundAction::create("ph1_p1_decoration sparkle.mp3", 2));
  // Shakers count from 1 and the array from 0, so shaker 3 uses pillCounts[2]; at() throws for a
  // number outside 1 to 5.
  int& count = jelly.pillCounts.at(selected - 1);
  if (count == kMostPills) return table.jellies.back().hint.HideHint();

  ++count;
  jelly.hint.HideHint();
  // The offset runs from -40 to 40 across and from -30 to 60 in height.
  const Vec2 offset{dice().between(kPillArea.x, kPillArea.right()),
                    dice().between(kPillArea.y, kPillArea.top())};
  jelly.body.addSprite({pillPicture(), jelly.body.size().centre() + offset, 15});
  scene.praise.appritiationSound();
  if (table.both(&Jelly::hasPills)) PageButtons::beckon(navNext);
}

std::string Shakers::pillPicture() const {
  if (selected == 1 && dice().coin()) return "Ph2_p3_Bottle_Pills_1_1.png";
  return numbered("Ph2_p3_Bottle_Pills_{}.png", selected);
}

void Shakers::putBack() {
  tool(selected).setScale(kScale);
  sprinkleInHand.park();
  const bool begun = table.either(&Jelly::hasSyrup) || table.either(&Jelly::hasPills) ||
                     table.either(&Jelly::hasFruit);
  if (!begun) invite();
}

}  // namespace tortelane::jelly
