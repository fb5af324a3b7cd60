// tortelane-soak: the scribbler on many seeds of one level. scripts/soak runs it on every core.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "support/scribbler.h"

using namespace tortelane;

int main(int argc, char** argv) {
  int level = 1;
  std::uint64_t first = 1;
  std::uint64_t last = 100;
  bool goHome = false;

  CLI::App flags("Lets the scribbler play one level on a range of seeds.", "tortelane-soak");
  flags.add_option("level", level)->required()->check(CLI::Range(1, 9));
  flags.add_option("first", first, "The first seed")->capture_default_str();
  flags.add_option("last", last, "The last seed")->capture_default_str();
  flags.add_flag("--home", goHome, "Press the home button at a random moment");
  // Returns from main on a bad argument or a request for help, so nothing below runs with
  // unchecked flags.
  CLI11_PARSE(flags, argc, argv);

  std::uint64_t passed = 0;
  double total = 0;
  double longest = 0;
  for (std::uint64_t seed = first; seed <= last; ++seed) {
    // Both functions share one signature, so the flag just picks between them. An empty fault
    // means a pass. With the flag set, the seconds are the moment chosen for going home and not a
    // whole play, and the average and maximum below then describe those moments.
    const auto [fault, seconds] = (goHome ? scribbleThenGoHome : scribbleThrough)(level, seed);
    if (fault.empty()) {
      ++passed;
    } else {
      fmt::print("level {} seed {}: {}\n", level, seed, fault);
    }
    total += seconds;
    longest = std::max(longest, seconds);
  }

  // Both ends are played, so seeds 1 to 100 make 100.
  const std::uint64_t seeds = last - first + 1;
  fmt::print(
      "level {} seeds {} to {}: {} of {} passed; played {:.0f} s on average, {:.0f} s at most\n",
      level, first, last, passed, seeds, total / static_cast<double>(seeds), longest);
  // One failing seed is enough for a non-zero exit status, by which a calling script can tell.
  return passed == seeds ? 0 : 1;
}
