// What is measured from outside a program: its launch and its memory.

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "drive/headless_host.h"
#include "figures.h"

namespace tortelane::bench {
namespace {

constexpr int kLaunches = 25;

/// Runs a program up to its first frame. Returns its peak memory in megabytes.
double runToFirstFrame(std::vector<const char*> command) {
  command.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    setenv("LD_PRELOAD", FIRST_FRAME, 1);
    execv(command[0], const_cast<char**>(command.data()));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || status != 0) {
    throw std::runtime_error(fmt::format("{} did not reach its first frame", command[0]));
  }
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void measureLaunch() {
  const TemporaryFolder store;
  std::vector<double> game;
  std::vector<double> bare;
  std::vector<double> ratios;
  // Each launch is timed beside a bare window's, so that whatever else the machine is doing at that
  // moment weighs on both; the spread of those pairs still shows how much it matters.
  for (int i = 0; i < kLaunches; ++i) {
    game.push_back(millisecondsOf([&] {
      runToFirstFrame({GAME, "--store", store.path().c_str()});
    }));
    bare.push_back(millisecondsOf([] { runToFirstFrame({BARE_WINDOW}); }));
    ratios.push_back(game.back() / bare.back());
  }
  const double ours = quantile(game, 0.5);
  const double least = quantile(bare, 0.5);
  report("launch to first frame against a bare window", ours / least, "x", Bound::AtMost, 1.3,
         fmt::format("{:.0f} ms against {:.0f} ms; pairs {:.2f} to {:.2f} x (10th to 90th)", ours,
                     least, quantile(ratios, 0.1), quantile(ratios, 0.9)));
}

double bareWindowPeakMegabytes() { return runToFirstFrame({BARE_WINDOW}); }

double ownMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error("cannot read /proc/self/status");
}

}  // namespace tortelane::bench
