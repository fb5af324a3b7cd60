#pragma once

#include <cstddef>

namespace tortelane::ice_cream {

/// It follows the fruit that she chops.
enum class Flavour { Banana, Chocolate, Strawberry };

constexpr std::size_t kFlavourCount = 3;

constexpr std::size_t indexOf(Flavour flavour) { return static_cast<std::size_t>(flavour); }
/// As in the names of its pictures.
constexpr int numberOf(Flavour flavour) { return static_cast<int>(flavour) + 1; }

}  // namespace tortelane::ice_cream
