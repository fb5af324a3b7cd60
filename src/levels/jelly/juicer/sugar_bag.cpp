/*
 * Pours the sugar and then shuts the lid that the milk left open. The packet counts as over the
 * jar as soon as its box meets that of the closed cap.
 */
#include "levels/jelly/juicer/sugar_bag.h"

namespace tortelane::jelly {
namespace {

constexpr Ingredient::Values kSugarPacket{
    .package = {"Ph7_p2_suger_without_shadow.png", {-1500, 200}, Bench::kJarZ},
    .shadow = {"Ph7_p2_Sugar-Shadow.png", {-1500, 278}, Bench::kJarZ},
    .home = {133, 363},
    .shadowHome = {110, 278},
    .entersAfter = 5,
    .pulsePause = 0.5f,
    .arrowAtHome = {{121, 554}},
    .arrowAfter = 6,
};

constexpr Vec2 kPouringAt{260, 665};
constexpr Vec2 kBurst{499, 450};
constexpr Vec2 kSugarGrains[] = {{382, 668}, {391, 660}, {400, 645}, {409, 628}, {418, 619},
                                 {427, 598}, {436, 585}, {436, 563}, {440, 544}, {444, 525},
                                 {446, 501}, {449, 474}, {451, 438}, {454, 406}};

}  // namespace

SugarBag::SugarBag(LevelSceneFrame& scene, Bench& bench, Callback added)
    : Ingredient(scene, bench, kSugarPacket, std::move(added)) {
  bench.prompt(kSugarPacket.entersAfter, kAddSugar, 1.51f);
}

void SugarBag::pour() {
  package.setPosition(kPouringAt);
  package.setPicture("Ph7_p2_Sugar-on-hand.png");
  package.run(sequence(delay(0.9f), hideSelf()));
  audio().play("Ph2_lead close.mp3");
  bench.prompt(0.3f, "ph1_new_Sugar falling.mp3", 1);
  bench.juicer.trickle("Ph7_p2_Sugar-particle.png", Bench::kJarZ, kSugarGrains);
  scene.toolBurst(kBurst, 0.9f);
  // Comes just before the switch's arrow at 2 s and voice at 2.1 s, which blending queues right
  // after this pour.
  bench.juicer.capOpen.after(1.9f, [this] { bench.juicer.closeLid(); });
}

}  // namespace tortelane::jelly
