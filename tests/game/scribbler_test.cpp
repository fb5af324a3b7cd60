/*
 * Runs each recipe number under three fixed seeds, so a failure can be repeated from the seed it
 * prints, and expects an empty fault text from both kinds of run.
 */
#include "support/scribbler.h"

#include <gtest/gtest.h>

#include "support/whole_game.h"

namespace tortelane {
namespace {

// Indexed from 0 by the test's place in the range, while recipe numbers start at 1: recipe 1 has
// index 0 and is shown as Donut.
constexpr const char* kNames[kRecipes] = {"Donut",   "Smoothie", "FruitCandy",
                                          "Cupcake", "RollCake", "Sandwich",
                                          "Jelly",   "IceCream", "Pancake"};

class Scribbling : public testing::TestWithParam<int> {};

TEST_P(Scribbling, FinishesAndCanAlwaysGoHome) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    EXPECT_EQ(scribbleThrough(GetParam(), seed).fault, "") << "seed " << seed;
    EXPECT_EQ(scribbleThenGoHome(GetParam(), seed).fault, "") << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Recipes, Scribbling, testing::Range(1, kRecipes + 1),
                         [](const auto& recipe) { return kNames[recipe.index]; });

}  // namespace
}  // namespace tortelane
