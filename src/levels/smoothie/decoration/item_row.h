#pragma once

#include <array>

#include "kit/prelude.h"

namespace tortelane::smoothie {

/// Five things to choose from on the panel, numbered from 1, each with a place of its own.
class ItemRow {
 public:
  static constexpr int kItems = 5;

  using Homes = std::array<Vec2, kItems>;

  struct Layout {
    /// With "{}" for the item's number.
    std::string_view pictures;
    int z;
    Homes homes;
  };

  /// They start parked.
  ItemRow(Node& scene, const Layout& layout);

  Sprite& operator[](int number) const { return *items.at(number - 1); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  /// The number of the item that holds the point, or 0.
  int itemAt(Vec2 point) const;
  /// Gives an item the picture that it has on the panel.
  void restorePicture(int number) const;

  void sendHome(int number) const { (*this)[number].setPosition(layout.homes.at(number - 1)); }
  void sendAllHome() const;
  void sendAllHome(float wait) const;
  /// Also cancels an arrival that is still to come.
  void park() const;

 private:
  const Layout layout;
  std::array<Sprite*, kItems> items{};
};

}  // namespace tortelane::smoothie
