/*
 * Plays whole levels by touch, from the map and back to it. Each run clears the event record,
 * picks the level and hands over to that recipe's own script, then leaves through the wheel; level
 * 10 is the review page and has no recipe.
 */
#include "support/whole_game.h"

#include "levels/cupcake/recipe.h"
#include "levels/donut/recipe.h"
#include "levels/fruit_candy/recipe.h"
#include "levels/ice_cream/recipe.h"
#include "levels/jelly/recipe.h"
#include "levels/pancake/recipe.h"
#include "levels/roll_cake/recipe.h"
#include "levels/sandwich/recipe.h"
#include "levels/smoothie/recipe.h"

namespace tortelane {
namespace {

// In map order, so level 4 is entry 3, cupcake.
constexpr void (*kCooks[kRecipes])(Player&) = {donut::cook,   smoothie::cook,  fruit_candy::cook,
                                               cupcake::cook, roll_cake::cook, sandwich::cook,
                                               jelly::cook,   ice_cream::cook, pancake::cook};

void visitReviewPage(Player& player) {
  player.tap("Write-A-Review.png");
  player.tap(kHomeButton);
  player.waitForScene("LevelScreen");
  player.wait(3.4);
}

}  // namespace

void playLevel(Player& player, int level) {
  player.turnOverNewLeaf();
  chooseLevel(player, level);
  // Must come before the lookup: level 10 would read entry 9 of a table that ends at 8.
  if (level > kRecipes) return visitReviewPage(player);
  kCooks[level - 1](player);
  spinWheelToMap(player);
}

void playAllLevels(Player& player, const std::function<void(int)>& afterEach) {
  for (int level = 1; level <= kRecipes + 1; ++level) {
    playLevel(player, level);
    if (afterEach) afterEach(level);
  }
}

}  // namespace tortelane
