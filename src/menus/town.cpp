/*
 * Furnishes the level map from tables of pictures and positions. Ground, houses and trees are
 * added by buildTown and the lamps by a separate call, so that the caller can put its own nodes on
 * the map in between. The trees and lamps get endless actions here and need no further calls.
 */
#include "menus/town.h"

#include "kit/prelude.h"

namespace tortelane {
namespace {

constexpr SpriteLayout kGround[] = {
    {"LS_Road.png", {500, 392}},
    {"LS_banch1.png", {kI5_Width + 981, 580}},
    {"LS_banch2.png", {113 - kI5_Width, 592}},
};

constexpr SpriteLayout kHouses[] = {
    {"LS_House1.png", {46 - kI5_Width, 719}, 1},
    {"LS_House2.png", {206, 231}, 1},
    {"LS_House3.png", {87, 474}, 3},
    {"LS_House4.png", {334, 592}, 3},
    {"LS_House5.png", {705, 373}, 1},
    {"LS_House6.png", {491, 507}, 1},
    {"LS_House7.png", {376, 177}, 1},
    {"LS_House8.png", {744, 138}, 3},
    {"LS_House9.png", {780, 662}, 1},
    {"LS_House10.png", {996, 277}, 1},
    {"LS_House11.png", {901, 502}, 1},
    {"LS_House12.png", {454, 766}, 1},
    {"LS_House51.png", {645, 296}, 0},
};

// A tree sways about its anchor, so this marks the foot of the trunk: on the bottom edge, 0.7 or
// 0.3 of the way across.
constexpr Vec2 kTrunkOnRight{0.7f, 0};
constexpr Vec2 kTrunkOnLeft{0.3f, 0};
constexpr SpriteLayout kTrees[] = {
    {"LS_Tree1.png", {206, 471}, 5, kTrunkOnRight}, {"LS_Tree2.png", {348, 321}, 5, kTrunkOnRight},
    {"LS_Tree3.png", {64, 119}, 5, kTrunkOnLeft},   {"LS_Tree4.png", {533, 265}, 5, kTrunkOnLeft},
    {"LS_Tree5.png", {788, 480}, 5, kTrunkOnRight}, {"LS_Tree6.png", {914, 601}, 5, kTrunkOnRight},
    {"LS_Tree7.png", {677, 691}, 5, kTrunkOnLeft},  {"LS_Tree8.png", {394, 653}, 5, kTrunkOnLeft},
};

constexpr Vec2 kLamps[] = {{255, 389}, {675, 151}, {983, 441}, {559, 529}, {404, 546}, {464, 676}};

}  // namespace

Sprite& buildTown(Node& map) {
  Sprite& background = map.addSprite({"LevelScreen_bg.png", kCentre});
  for (const SpriteLayout& ground : kGround) map.addSprite(ground);
  for (const SpriteLayout& house : kHouses) map.addSprite(house);
  // The pause grows by 0.5 s a tree, from 0.5 s to 4 s for the eighth. It is part of the repeated
  // sequence, so the trees keep different rhythms.
  for (float calm = 0; const SpriteLayout& tree : kTrees) {
    map.addSprite(tree).run(forever(sequence(delay(calm += 0.5f), rotateThrough(1, {-5, 5, 0}))));
  }
  return background;
}

void addStreetLamps(Node& map) {
  for (const Vec2 at : kLamps) {
    Sprite& lamp = createSprite(map, "Street_Lamp1.png", at, 1);
    Sprite& light = createSprite(lamp, "Steet_light.png", lamp.size().centre(), 1);
    // Drawn once for each lamp, so each flickers at a steady interval of its own.
    const auto steady = static_cast<float>(dice().from(20, 25));
    light.run(forever(sequence(delay(steady), hideSelf(), delay(0.2f), showSelf())));
  }
}

}  // namespace tortelane
