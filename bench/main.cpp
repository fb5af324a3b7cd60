// tortelane-bench: prints the game's speed and memory beside their targets. scripts/bench runs it.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "figures.h"

namespace tortelane::bench {

// A missed target changes only the printed word; the program still exits with 0.
void report(std::string_view figure, double value, std::string_view unit, Bound bound,
            double target, std::string_view detail) {
  const bool met = bound == Bound::AtMost ? value <= target : value >= target;
  // The nested braces take the precision from the argument after `value`: three decimals below 10,
  // otherwise one, so 1.15 prints as 1.150.
  fmt::print("{:<46} {:>9.{}f} {:<3} target {} {:<5} {:<6} {}\n", figure, value, value < 10 ? 3 : 1,
             unit, bound == Bound::AtMost ? "<=" : ">=", target, met ? "met" : "MISSED", detail);
  std::fflush(stdout);
}

// Sorts its own copy and rounds the position down, without interpolating. For 60 values and a
// share of 0.5 the position is 29.5, so the result is element 29, the lower of the two middle
// ones.
double quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace tortelane::bench

int main(int argc, char** argv) {
  using namespace tortelane::bench;
  // Memory is measured per process, so scripts/bench asks for one group at a time.
  const std::pair<std::string_view, void (*)()> groups[] = {{"logic", measureLogic},
                                                            {"launch", measureLaunch},
                                                            {"frames", measureFramesAndPeakMemory},
                                                            {"drawing", measureDrawing},
                                                            {"growth", measureGrowth}};
  for (const auto& [name, measure] : groups) {
    // Anything but exactly one known group name falls through to the usage line and exit code 1.
    if (argc != 2 || name != argv[1]) continue;
    try {
      measure();
      return 0;
    } catch (const std::exception& error) {
      fmt::print(stderr, "tortelane-bench: {}\n", error.what());
      return 1;
    }
  }
  fmt::print(stderr, "usage: tortelane-bench logic|launch|frames|drawing|growth\n");
  return 1;
}
