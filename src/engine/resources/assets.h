#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/observer.h"
#include "engine/resources/picture.h"
#include "engine/resources/plist.h"

namespace tortelane {

/// The asset folder. Whatever is missing or broken is logged once by name, and the game goes on
/// with an empty picture, the fallback font or an empty dictionary.
class Assets {
 public:
  Assets(std::string folder, Video& video, Observer& observer);

  /// An absolute path names itself.
  std::string pathOf(std::string_view name) const;

  /// The empty name gives an empty picture without complaint.
  PictureRef picture(std::string_view name);
  /// Whoever holds on to these has them decoded by the time they are shown.
  std::vector<PictureRef> pictures(const std::vector<std::string>& names);
  Plist dictionary(std::string_view name);
  /// `font` is a file name, or the name of a system font, which is looked for as "<name>.ttf".
  TypesetText typeset(std::string_view font, TextRequest request);

  /// Later requests read their files afresh; pictures in use stay as they are.
  void forgetPictures() { pictures_.clear(); }
  void reportMissing(std::string_view name);

 private:
  struct KnownPicture {
    std::optional<Size> size;
    std::weak_ptr<const Picture> inUse;
  };

  std::string folder_;
  Video& video_;
  Observer& observer_;
  std::map<std::string, KnownPicture, std::less<>> pictures_;
  std::set<std::string, std::less<>> reported_;
};

/// The running engine's assets.
Assets& assets();

}  // namespace tortelane
