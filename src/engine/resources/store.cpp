/*
 * Keeps the values in memory, loaded once at construction. Changes only mark the store as changed
 * until flush() writes the whole dictionary out.
 */
#include "engine/resources/store.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace tortelane {

namespace fs = std::filesystem;

Store::Store(std::string folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  // A file that is absent means an empty store. One that exists but cannot be read is moved away,
  // or the next flush would overwrite it.
  if (const auto stored = Plist::read(path())) {
    values_ = stored->entries();
  } else if (fs::exists(path(), ignored)) {
    setCorruptFileAside();
  }
}

const Plist& Store::operator[](std::string_view key) const {
  static const Plist kUnset;
  const auto found = values_.find(key);
  return found == values_.end() ? kUnset : found->second;
}

void Store::set(const std::string& key, Plist::Value value) {
  Plist next(std::move(value));
  // Setting an equal value leaves the store unchanged and spares a write.
  if (values_[key] == next) return;
  values_[key] = std::move(next);
  changed_ = true;
}

bool Store::flush() {
  if (!changed_) return true;
  std::error_code error;
  fs::create_directories(folder_, error);

  const std::string draft = path() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << Plist(values_).toXml();
  // Closing first brings out errors from buffered data, so only a complete draft replaces the old
  // file.
  file.close();
  if (file) fs::rename(draft, path(), error);
  if (!file || error) {
    log::warning("store", fmt::format("failed to write {}", path()));
    return false;
  }
  // Reached only on success; after a failure the next flush tries again.
  changed_ = false;
  return true;
}

void Store::setCorruptFileAside() {
  std::error_code error;
  std::string aside = path() + ".corrupt";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.corrupt{}", path(), n);
  fs::rename(path(), aside, error);
  log::warning("store", error ? fmt::format("{} is corrupt and cannot be moved", path())
                              : fmt::format("{} was corrupt; kept as {}", path(), aside));
}

}  // namespace tortelane
