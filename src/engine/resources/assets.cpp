/*
 * Turns file names into pictures, property lists and typeset text. Pictures are cached by name
 * through weak references, so the cache alone keeps none alive, and a repeated request shares the
 * one in use. Pictures, dictionaries and fonts that fail to load share one set of reported names.
 */
#include "engine/resources/assets.h"

#include <fmt/core.h>

#include "engine/log.h"

namespace tortelane {
namespace {

constexpr std::string_view kFallbackFont = "fallback.ttf";

}  // namespace

Assets::Assets(std::string folder, Video& video, Observer& observer)
    : folder_(std::move(folder)), video_(video), observer_(observer) {}

std::string Assets::pathOf(std::string_view name) const {
  return name.starts_with('/') ? std::string(name) : fmt::format("{}/{}", folder_, name);
}

PictureRef Assets::picture(std::string_view name) {
  auto found = pictures_.find(name);
  if (found == pictures_.end()) found = pictures_.emplace(name, KnownPicture{}).first;
  KnownPicture& known = found->second;
  if (PictureRef shared = known.inUse.lock()) return shared;

  auto picture = std::make_shared<Picture>(std::string(name));
  if (!name.empty()) {
    // A size once read outlasts its picture, so loading the picture again skips the header. A
    // failed read stores nothing, and the next load tries the file again.
    if (!known.size) known.size = readPictureSize(pathOf(name));
    if (known.size) {
      picture->size = *known.size;
      picture->texture = video_.load(pathOf(name));
    } else {
      reportMissing(name);
    }
  }
  known.inUse = picture;
  return picture;
}

std::vector<PictureRef> Assets::pictures(const std::vector<std::string>& names) {
  std::vector<PictureRef> loading;
  for (const std::string& name : names) loading.push_back(picture(name));
  return loading;
}

Plist Assets::dictionary(std::string_view name) {
  if (auto plist = Plist::read(pathOf(name))) return std::move(*plist);
  reportMissing(name);
  return {};
}

TypesetText Assets::typeset(std::string_view font, TextRequest request) {
  if (request.text.empty()) return {};
  // "Title" becomes "Title.ttf", while "Title.ttf" stays as it is. The loop only views this
  // string, so it must outlive the loop.
  const std::string file = fmt::format("{}{}", font, font.ends_with(".ttf") ? "" : ".ttf");
  for (const std::string_view candidate : {std::string_view(file), kFallbackFont}) {
    request.fontPath = pathOf(candidate);
    if (TypesetText text = video_.typeset(request); text.texture) return text;
    reportMissing(candidate);
  }
  return {};
}

void Assets::reportMissing(std::string_view name) {
  // The insertion fails for a name already in the set, which keeps repeats quiet.
  if (!reported_.emplace(name).second) return;
  log::warning("assets", fmt::format("cannot load \"{}\"", name));
  observer_.assetMissing(name);
}

}  // namespace tortelane
