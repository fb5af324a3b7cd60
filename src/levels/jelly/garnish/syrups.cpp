/*
 * Pours a held syrup over whichever jelly the probe meets first. Picking loads the chosen syrup's
 * pictures into one bottle and two drops, which are reused for all five syrups. Following then
 * moves the bottle and starts a pour when the drops are idle. The state of the cream on the shared
 * table decides which arrows, bursts and invitations still appear.
 */
#include "levels/jelly/garnish/syrups.h"

#include "levels/common/garnish/page_buttons.h"

namespace tortelane::jelly {
namespace {

constexpr GarnishPage::Layout kPage{
    .pictures = "Ph3_p4_Syrup_On-panel_{}.png",
    .xs = {180, 350, 530, 700, 870},
    .y = 190,
    .invitation = {{161, 283}},
};
constexpr std::string_view kHeld = "Ph3_p4_Syrup_On-hand_{}.png";
constexpr std::string_view kDrops = "Ph3_p4_Syrup_Drop_{}.png";

constexpr Vec2 kFollowOffset{0, 50};
constexpr Vec2 kProbeOffset{180, 20};
constexpr Vec2 kBottleAway{-1500, -15000};
constexpr float kDropEndY = 380;
constexpr Vec2 kSpentDrop{kParked.x, -100};

}  // namespace

Syrups::Syrups(LevelSceneFrame& scene, ServingTable& table, MenuItem& navNext)
    : GarnishPage(scene, table, kPage),
      navNext(navNext),
      syrupInHand(addSprite({numbered(kHeld, 1), kParked, 5, {0, 0.5f}})),
      syrupDrops{&addSprite({numbered(kDrops, 1), kParked, 10}),
                 &addSprite({numbered(kDrops, 1), kParked, 10})} {}

void Syrups::pick() {
  scene.settingPanel.HideSettingPanel();
  tool(selected).setScale(0);
  syrupInHand.setPicture(numbered(kHeld, selected));
  for (Sprite* drop : syrupDrops) drop->setPicture(numbered(kDrops, selected));
  // The wait grows even for a jelly that is passed over: with the left one coated, the right one's
  // arrow still comes after 0.1 s.
  for (float wait = 0.05f; const Jelly& jelly : table.jellies) {
    if (!jelly.coated()) jelly.pointAtIt(jelly.place.arrow, wait);
    wait += 0.05f;
  }
  sayOnce("Ph7_p6_ADD YOUR FAVORITE SYRUP .mp3", syrupVoicePlayed);
}

void Syrups::follow(Vec2 finger) {
  syrupInHand.setPosition(finger + kFollowOffset);
  // The first drop is the timer between pours: its fades and fall take 0.05 + 0.3 + 0.3 = 0.65 s,
  // and no new pour starts until it is idle.
  if (syrupDrops.front()->busy()) return;
  const Rect probe = table.probeAt(finger + kProbeOffset);
  for (const Jelly& jelly : table.jellies) {
    if (probe.meets(jelly.place.syrupTarget)) return pourOn(jelly);
  }
}

void Syrups::pourOn(const Jelly& jelly) {
  scene.settingPanel.ShowSettingPanel();
  scene.hideAllHints();
  // Tested before coatWith, so that the burst depends on how the jelly was before this pour.
  if (!jelly.hasSyrup()) scene.toolBurst(jelly.place.syrupBurst, 1);
  jelly.coatWith(selected);
  for (Sprite* drop : syrupDrops) drip(*drop);
  scene.praise.appritiationSound();
  if (table.both(&Jelly::coated)) PageButtons::beckon(navNext);
}

void Syrups::drip(Sprite& drop) const {
  // The bottle is anchored at the middle of its left edge, so this point lies 10 short of its
  // right end and 40 below its middle.
  const Vec2 spout = syrupInHand.position() + Vec2{syrupInHand.width() - 10, -40};
  drop.run(sequence(fadeOut(0), place(spout), fadeIn(0.05f), moveTo(0.3f, {spout.x, kDropEndY}),
                    fadeOut(0.3f), place(kSpentDrop)));
  drop.run(sequence(delay(0.2f), FxSoundAction::create("ph1_p1_Flavor drop.mp3", 0.44f)));
}

void Syrups::putBack() {
  tool(selected).setScale(kScale);
  syrupInHand.setPosition(kBottleAway);
  for (Sprite* drop : syrupDrops) drop->park();
  if (!table.both(&Jelly::hasSyrup)) invite();
}

}  // namespace tortelane::jelly
