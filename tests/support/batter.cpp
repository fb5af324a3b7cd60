/*
 * Plays the batter bowl with timed touches: the ingredients in table order, two taps on the egg,
 * then rubbing with the mixer until the fifth stirring sound. Snapshots along the way carry the
 * recipe's name, so that two recipes do not overwrite each other's.
 */
#include "support/batter.h"

namespace tortelane {
namespace {

constexpr Vec2 kOverBowl{490, 500};
constexpr Vec2 kEggOnBowl{472, 500};
constexpr std::string_view kStir = "ph1_p1_stir sound.mp3";

struct Ingredient {
  std::string_view name;
  std::string_view picture;
  double pourSeconds;
};

// The seconds count from the drop and include the 0.7 s before the snapshot, so none may be
// shorter than that. The egg's 0.8 leaves 0.1 s after its picture.
constexpr Ingredient kIngredients[] = {
    {"a-flour", "ph1_p1_Flour-Packet-On-Table.png", 4.7},
    {"b-sugar", "Ph3_p2_Sugar-packet-on-Table.png", 5.4},
    {"c-water", "NewjugWithSshadow.png", 4.7},
    {"d-egg", "ph1_p1_Egg-brk-step-1.png", 0.8},
};

}  // namespace

void mixBatterInBowl(Player& player, std::string_view recipe) {
  const auto look = [&](std::string_view what) {
    snapshot(player, fmt::format("{}-1-{}", recipe, what));
  };

  for (const auto& [name, picture, pourSeconds] : kIngredients) {
    player.carry(picture, kOverBowl);
    player.wait(0.7);
    look(name);
    player.wait(pourSeconds - 0.7);
  }
  for (int taps = 0; taps < 2; ++taps) {
    player.tap(kEggOnBowl);
    player.wait(1.2);
  }
  look("e-cracked");

  player.carry("ph1_p1_Mixer.png", kOverBowl);
  player.wait(1.6);
  player.press(kOverBowl);
  // Counting starts from here, so stirs heard earlier, as from another bowl, do not shorten the
  // rubbing.
  const int stirsBefore = player.timesHeard(kStir);
  player.waitUntil("five stirs", [&] {
    player.rub(kOverBowl, 0.05, 25);
    return player.timesHeard(kStir) == stirsBefore + 5;
  });
  player.lift();
  look("f-stirred");
}

void tapPlunger(Player& player) {
  constexpr Vec2 kKnob{44, 122};
  player.tap(player.where("ph1_p2_01 Top-Part.png") + kKnob);
}

}  // namespace tortelane
