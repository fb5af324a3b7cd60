#pragma once

#include <string>

namespace tortelane {

/// The port for opening a web address.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& address) = 0;
};

}  // namespace tortelane
