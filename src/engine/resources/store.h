#pragma once

#include <string>
#include <string_view>

#include "engine/resources/plist.h"

namespace tortelane {

/// The key-value store: one property list in a folder of its own, kept between launches.
class Store {
 public:
  /// A corrupt file reads as empty and is kept aside under another name.
  explicit Store(std::string folder);

  /// An empty value for an unknown key, so that `store["Lives"].integer(3)` gives the default.
  const Plist& operator[](std::string_view key) const;
  void set(const std::string& key, Plist::Value value);

  /// Replaces the file in one step: a kill leaves the old values or the new. Failure is logged.
  bool flush();

  /// Where the game may write files of its own.
  const std::string& folder() const { return folder_; }

 private:
  std::string path() const { return folder_ + "/store.plist"; }
  void setCorruptFileAside();

  std::string folder_;
  Plist::Dictionary values_;
  bool changed_ = false;
};

}  // namespace tortelane
