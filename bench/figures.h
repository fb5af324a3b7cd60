/*
 * Declares the groups of measurements that the benchmark can run and the helpers they share. A
 * group gathers its samples and passes each resulting figure to `report` with the target it is
 * held to.
 */
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace tortelane::bench {

void measureLogic();
void measureLaunch();
void measureFramesAndPeakMemory();
void measureDrawing();
void measureGrowth();

enum class Bound { AtMost, AtLeast };

/// Prints one line of the table.
void report(std::string_view figure, double value, std::string_view unit, Bound bound,
            double target, std::string_view detail = {});

double quantile(std::vector<double> values, double share);

// Runs the work once. The steady clock keeps changes of the system time out of the result.
double millisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// A line of /proc/self/status, such as "VmRSS".
double ownMegabytes(std::string_view field);
double bareWindowPeakMegabytes();

}  // namespace tortelane::bench
