#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tortelane {

/// A value from a property list. Asking for the wrong type, or for what is not there, gives the
/// fallback or an empty value, so a broken file reads as a sparse one.
class Plist {
 public:
  using Array = std::vector<Plist>;
  using Dictionary = std::map<std::string, Plist, std::less<>>;
  using Value =
      std::variant<std::monostate, bool, long long, double, std::string, Array, Dictionary>;

  Plist() = default;
  explicit Plist(Value value) : value_(std::move(value)) {}

  /// Nothing unless the file holds a well-formed dictionary.
  static std::optional<Plist> read(const std::string& path);
  std::string toXml() const;

  bool exists() const { return value_.index() != 0; }
  bool flag(bool fallback = false) const;
  int integer(int fallback = 0) const;
  float number(float fallback = 0) const;
  std::string text(std::string_view fallback = {}) const;
  const Array& items() const;
  const Dictionary& entries() const;
  const Plist& operator[](std::string_view key) const;
  const Plist& operator[](std::size_t index) const;

  const Value& value() const { return value_; }
  bool operator==(const Plist&) const = default;

 private:
  Value value_;
};

}  // namespace tortelane
