#pragma once

#include <functional>
#include <string_view>

/// The log. A message is finished text: nothing in it is ever read as a format.
namespace tortelane::log {

enum class Level { Debug, Warning };
using Sink = std::function<void(Level, std::string_view tag, std::string_view message)>;

void debug(std::string_view tag, std::string_view message);
void warning(std::string_view tag, std::string_view message);

/// Sends the log elsewhere and returns the sink it replaces. At first, warnings go to stderr.
Sink redirect(Sink sink);

}  // namespace tortelane::log
