// tortelane-drive: plays the game from commands on standard input. See README.md.

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/player.h"
#include "drive/protocol.h"

using namespace tortelane;

int main(int argc, char** argv) {
  Player::Options options;
  CLI::App flags("Plays Tortelane on a simulated clock, with no window or audio device.",
                 "tortelane-drive");
  flags.add_option("--assets", options.assets, "The asset folder (default: the built pack)")
      ->check(CLI::ExistingDirectory);
  flags.add_option("--store", options.store, "The store's folder (default: a fresh one)");
  flags.add_option("--seed", options.seed, "The random seed")->capture_default_str();
  flags.add_option("--fps", options.fps, "Frames a second")
      ->check(CLI::Range(1, 10000))
      ->capture_default_str();

  // Parsing and the game's start are inside the try as well, so a failure there also ends in a
  // message and exit code 1.
  try {
    flags.parse(argc, argv);
    Player player(options);
    for (std::string command; std::getline(std::cin, command);) {
      // endl flushes, so a program that drives this through pipes gets each answer before it sends
      // the next command.
      std::cout << answer(player, command) << std::endl;
    }
  } catch (const CLI::Success& help) {
    // CLI11 reports --help by throwing. Success also derives from std::exception, so this handler
    // has to come first.
    return flags.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "tortelane-drive: " << error.what() << '\n';
    return 1;
  }
}
