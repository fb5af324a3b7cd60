/*
 * Passes every message to one replaceable sink that the whole program shares.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace tortelane::log {
namespace {

Sink currentSink = [](Level level, std::string_view tag, std::string_view message) {
  if (level == Level::Warning) std::fputs(fmt::format("{}: {}\n", tag, message).c_str(), stderr);
};

}  // namespace

void debug(std::string_view tag, std::string_view message) {
  currentSink(Level::Debug, tag, message);
}

void warning(std::string_view tag, std::string_view message) {
  currentSink(Level::Warning, tag, message);
}

// Hand the returned sink back to restore it. An empty sink must not be set, as the next message
// would throw.
Sink redirect(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

}  // namespace tortelane::log
