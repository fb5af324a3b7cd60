/*
 * Looks up a key's text in the one shown language, and records that language in the globals on
 * each call.
 */
#include "app/text_table.h"

#include "app/globals.h"
#include "engine/resources/assets.h"

namespace tortelane {

std::string VskMultiLanguageString(const std::string& key) {
  globals.LanguageID = kShownLanguage;
  return assets().dictionary("MultiLanguage.plist")[key][std::size_t{kShownLanguage}].text(key);
}

}  // namespace tortelane
