#pragma once

namespace tortelane::ice_cream {

/// Sauces, treats, and things on sticks.
constexpr int kCategories = 3;
constexpr int kToppingsPerCategory = 10;

/// Both count from 0; the names of the pictures count from 1.
struct Topping {
  int category;
  int item;
};

}  // namespace tortelane::ice_cream
