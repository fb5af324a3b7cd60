/*
 * Carries the fruit's own panel sprite to a jelly, with no separate in-hand picture. The first
 * jelly whose target it meets takes the fruit, and the sprite goes back to its panel place hidden.
 * It stays there until another fruit displaces it.
 */
#include "levels/jelly/garnish/toppers.h"

namespace tortelane::jelly {
namespace {

constexpr GarnishPage::Layout kPage{
    .pictures = "Ph7_p6_Fruit{}-On-Panel.png",
    .xs = {165, 347, 545, 719, 909},
    .y = 150,
    .invitation = {{162, 259}},
};

}  // namespace

Toppers::Toppers(LevelSceneFrame& scene, ServingTable& table) : GarnishPage(scene, table, kPage) {}

void Toppers::pick() {
  scene.settingPanel.HideSettingPanel();
  for (const Jelly& jelly : table.jellies) {
    if (!jelly.hasFruit()) jelly.pointAtIt(jelly.place.fruitArrow);
  }
}

void Toppers::follow(Vec2 finger) {
  tool(selected).setPosition(finger);
  for (Jelly& jelly : table.jellies) {
    if (tool(selected).box().meets(jelly.place.fruitTarget)) return setOn(jelly);
  }
}

void Toppers::setOn(Jelly& jelly) {
  // The old number is needed before topWith receives the new one: with fruit 2 on the jelly and 4
  // in hand, 2 reappears and 4 is hidden.
  if (jelly.hasFruit()) tool(jelly.fruitNumber).show();
  jelly.topWith(selected);
  tool(selected).hide();
  tool(selected).setPosition(placeOf(selected));
  audio().play(kPutDown);
  scene.praise.appritiationSound();
  emptyHand();
}

void Toppers::putBack() {
  tool(selected).setPosition(placeOf(selected));
  if (!table.either(&Jelly::hasFruit)) invite();
}

}  // namespace tortelane::jelly
