/*
 * Plays the fruit chooser by touch: closes the popup, drops a fruit on the board, then cuts the
 * whole and its halves. Pieces are found by picture names built from the fruit's number.
 */
#include "support/fruit_chooser.h"

#include <fmt/core.h>

namespace tortelane::fruit_chooser {

void dropFruit(Player& player, int fruit) {
  player.carry(fmt::format("SV_Fruit_Panel_{}.png", fruit), {512, 400});
  player.wait(1);
}

void cut(Player& player, std::string_view piece) {
  player.carry("knife-On-Board.png", player.where(piece));
  watch(player, 0.5, fmt::format("chooser-c-{}", piece.substr(0, piece.find('.'))));
  // The next cut picks the knife up by this picture, so it has to be back on the board first.
  player.waitForPicture("knife-On-Board.png");
  player.wait(0.3);
}

double chooseAndQuarter(Player& player, int fruit) {
  // Remembered at the start, because leaving the chooser is recognised by any other scene name.
  const std::string chooser = player.scene();
  snapshot(player, "chooser-a-popup");
  player.tap("Complete_PopupBg.png");
  player.wait(0.3);
  dropFruit(player, fruit);
  snapshot(player, "chooser-b-dropped");

  cut(player, fmt::format("SV_Fruit_{}.png", fruit));
  // The knife may meet the other half on its way.
  const std::string left = fmt::format("SV_Fruit_{}_1.png", fruit);
  const std::string right = fmt::format("SV_Fruit_{}_2.png", fruit);
  cut(player, left);
  // When the right half is gone, the stroke before has cut it, and the left one is still to do.
  cut(player, player.sees(right) ? right : left);
  watch(player, 4, "chooser-d-plated");
  return player.waitUntil("the kitchen", [&] { return player.scene() != chooser; });
}

}  // namespace tortelane::fruit_chooser
