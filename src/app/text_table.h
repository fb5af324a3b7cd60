#pragma once

#include <string>

namespace tortelane {

/// The element of each text-table entry that the game shows.
constexpr int kShownLanguage = 13;

/// The text of a key in "MultiLanguage.plist". The key is the English text, and stands in for an
/// entry that is missing or broken.
std::string VskMultiLanguageString(const std::string& key);

}  // namespace tortelane
