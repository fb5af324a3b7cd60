#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/easing.h"

/// Actions that make other actions into one.
namespace tortelane {

Action delay(float seconds);
Action call(Callback callback);

/// One after another. Time left over from a step goes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, lasting as long as the longest.
Action together(std::vector<Action> steps);

/// A count from 4294967294 up (so -1 too) is endless.
Action repeat(std::uint32_t count, Action step);
/// May end a sequence. A step of no length runs once a frame.
Action forever(Action step);

/// Bends the time of any finite action, a whole sequence included.
Action ease(Easing easing, Action step);

template <typename... Steps>
std::vector<Action> listOf(Steps... steps) {
  std::vector<Action> list;
  list.reserve(sizeof...(steps));
  (list.push_back(std::move(steps)), ...);
  return list;
}

template <typename... Steps>
Action sequence(Action first, Steps... rest) {
  return sequence(listOf(std::move(first), std::move(rest)...));
}

template <typename... Steps>
Action together(Action first, Steps... rest) {
  return together(listOf(std::move(first), std::move(rest)...));
}

}  // namespace tortelane
