#pragma once

#include <string>
#include <vector>

#include "engine/log.h"

namespace tortelane {

/// Keeps the log's messages for as long as it lives.
class LogTap {
 public:
  LogTap()
      : before_(log::redirect([this](log::Level, std::string_view, std::string_view message) {
          lines.emplace_back(message);
        })) {}
  LogTap(const LogTap&) = delete;
  ~LogTap() { log::redirect(before_); }

  std::vector<std::string> lines;

 private:
  log::Sink before_;
};

}  // namespace tortelane
