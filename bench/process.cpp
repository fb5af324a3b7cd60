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

constexpr int kLaunches = 15;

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
  for (int i = 0; i < kLaunches; ++i) {
    game.push_back(millisecondsOf([&] {
      runToFirstFrame({GAME, "--store", store.path().c_str()});
    }));
    bare.push_back(millisecondsOf([] { runToFirstFrame({BARE_WINDOW}); }));
  }
  const double ours = quantile(game, 0.5);
  const double least = quantile(bare, 0.5);
  report("launch to first frame against a bare window", ours / least, "x", Bound::AtMost, 1.3,
         fmt::format("{:.0f} ms against {:.0f} ms", ours, least));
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
