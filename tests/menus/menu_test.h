#pragma once

#include "support/test_kitchen.h"

namespace tortelane {

/// A game at its splash. Whatever the test goes on to do, no asset may be missing.
struct MenuTest : testing::Test {
  ~MenuTest() override { EXPECT_THAT(missingAssets(player), testing::IsEmpty()); }

  Player player;
};

}  // namespace tortelane
