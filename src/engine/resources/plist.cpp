/*
 * Converts between libplist's node trees and Plist values, which own all their data. Reading
 * parses a file into nodes, copies them recursively and frees the tree; writing builds a new tree
 * by visiting the values and prints it as XML. The accessors never fail: they answer a wrong type
 * or a missing entry with the fallback or with one of the shared empty constants.
 */
#include "engine/resources/plist.h"

#include <plist/plist.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace tortelane {
namespace {

// The accessors return references, so their empty answers need objects that outlive the call.
const Plist kNothing;
const Plist::Array kNoItems;
const Plist::Dictionary kNoEntries;

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;

/// Takes over a string that libplist allocated.
std::string adopt(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return text ? text : "";
}

template <typename T>
T fetch(void (*getter)(plist_t, T*), plist_t node) {
  // The value starts at zero or null, which is what comes back if the getter writes nothing.
  T value{};
  getter(node, &value);
  return value;
}

Plist fromNode(plist_t node);

Plist::Dictionary dictionaryFrom(plist_t node) {
  Plist::Dictionary entries;
  const std::unique_ptr<void, decltype(&std::free)> cursor(fetch(plist_dict_new_iter, node),
                                                           &std::free);
  for (;;) {
    // Both pointers are reset on each round, because a null item is what marks the end. The key is
    // a copy to be freed, while the item still belongs to `node`. If a key occurs twice, emplace
    // keeps the first.
    char* key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, cursor.get(), &key, &item);
    if (!item) return entries;
    entries.emplace(adopt(key), fromNode(item));
  }
}

Plist fromNode(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return Plist(fetch(plist_get_bool_val, node) != 0);
    // The cast brings back negative numbers, which ToNode passes on as unsigned: -1 is stored as
    // 2^64 - 1 and becomes -1 again here.
    case PLIST_UINT: return Plist(static_cast<long long>(fetch(plist_get_uint_val, node)));
    case PLIST_REAL: return Plist(fetch(plist_get_real_val, node));
    case PLIST_STRING: return Plist(adopt(fetch(plist_get_string_val, node)));
    case PLIST_DICT: return Plist(dictionaryFrom(node));
    case PLIST_ARRAY: {
      Plist::Array items(plist_array_get_size(node));
      for (std::uint32_t i = 0; i < items.size(); ++i) {
        items[i] = fromNode(plist_array_get_item(node, i));
      }
      return Plist(std::move(items));
    }
    // Other kinds, such as dates and raw data, become an empty value.
    default: return {};
  }
}

struct ToNode {
  // An empty value is written as an empty dictionary, so after a round trip it counts as existing.
  plist_t operator()(std::monostate) const { return plist_new_dict(); }
  plist_t operator()(bool flag) const { return plist_new_bool(flag); }
  plist_t operator()(long long integer) const { return plist_new_uint(integer); }
  plist_t operator()(double real) const { return plist_new_real(real); }
  plist_t operator()(const std::string& text) const { return plist_new_string(text.c_str()); }
  plist_t operator()(const Plist::Array& items) const {
    plist_t node = plist_new_array();
    // The array takes over the node it is given, as a dictionary does below, so freeing the root
    // frees the whole tree.
    for (const Plist& item : items) plist_array_append_item(node, std::visit(*this, item.value()));
    return node;
  }
  plist_t operator()(const Plist::Dictionary& entries) const {
    plist_t node = plist_new_dict();
    for (const auto& [key, item] : entries) {
      plist_dict_set_item(node, key.c_str(), std::visit(*this, item.value()));
    }
    return node;
  }
};

}  // namespace

std::optional<Plist> Plist::read(const std::string& path) {
  std::ostringstream file;
  file << std::ifstream(path, std::ios::binary).rdbuf();
  const std::string bytes = file.str();

  plist_t parsed = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &parsed);
  const OwnedNode root(parsed, &plist_free);
  // Unreadable or malformed input leaves no dictionary at the root and is turned away here, as is
  // a list whose root is an array.
  if (plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;
  return fromNode(root.get());
}

std::string Plist::toXml() const {
  const OwnedNode root(std::visit(ToNode{}, value_), &plist_free);
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(root.get(), &xml, &length);
  return adopt(xml);
}

bool Plist::flag(bool fallback) const {
  const auto* flag = std::get_if<bool>(&value_);
  // An integer also counts: 0 is false even if the fallback is true. Any other type gives the
  // fallback, which passes through integer() unchanged.
  return flag ? *flag : integer(fallback) != 0;
}

int Plist::integer(int fallback) const {
  const auto* whole = std::get_if<long long>(&value_);
  // Clamped rather than cut: 3000000000 gives 2147483647. A real is not rounded but gives the
  // fallback.
  return whole ? static_cast<int>(std::clamp<long long>(*whole, INT_MIN, INT_MAX)) : fallback;
}

float Plist::number(float fallback) const {
  if (const auto* whole = std::get_if<long long>(&value_)) return static_cast<float>(*whole);
  const auto* real = std::get_if<double>(&value_);
  // Tested after narrowing, so 1e300, finite as a double but not as a float, gives the fallback.
  return real && std::isfinite(static_cast<float>(*real)) ? static_cast<float>(*real) : fallback;
}

std::string Plist::text(std::string_view fallback) const {
  const auto* text = std::get_if<std::string>(&value_);
  return text ? *text : std::string(fallback);
}

const Plist::Array& Plist::items() const {
  const auto* items = std::get_if<Array>(&value_);
  return items ? *items : kNoItems;
}

const Plist::Dictionary& Plist::entries() const {
  const auto* entries = std::get_if<Dictionary>(&value_);
  return entries ? *entries : kNoEntries;
}

// A missing key gives an empty value that can itself be indexed, so a chain of lookups needs no
// checks on the way.
const Plist& Plist::operator[](std::string_view key) const {
  const auto found = entries().find(key);
  return found == entries().end() ? kNothing : found->second;
}

const Plist& Plist::operator[](std::size_t index) const {
  return index < items().size() ? items()[index] : kNothing;
}

}  // namespace tortelane
