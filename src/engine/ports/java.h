#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tortelane {

/// An argument or a result; std::monostate is the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;

/// A call of a static Java method.
struct JavaCall {
  std::string className;
  std::string method;
  std::string signature = "()V";
  std::vector<JavaValue> arguments;
};

/// The port to the host app's Java side.
class Java {
 public:
  virtual ~Java() = default;
  /// Nothing if the class or the method is missing, or if the method threw.
  virtual std::optional<JavaValue> call(const JavaCall& call) = 0;
};

}  // namespace tortelane
