/*
 * Looks texts up without a table, then in one made of good and bad entries, and at last checks the
 * game's own table for keys it needs.
 */
#include "app/text_table.h"

#include <fstream>

#include "support/journey.h"

namespace tortelane {
namespace {

Plist languages(int count) {
  Plist::Array texts;
  for (int i = 0; i < count; ++i) texts.emplace_back("text " + std::to_string(i));
  return Plist(texts);
}

TEST(TextTable, GivesTheKeyForAnythingButASoundEntry) {
  const TemporaryFolder pack;
  const HeadlessHost host({.assets = pack.path()});
  EXPECT_EQ(VskMultiLanguageString("whole"), "whole") << "with no table";

  // The text at index 13 is the one shown, so fourteen texts are just enough and thirteen are one
  // short.
  const Plist table(Plist::Dictionary{{"whole", languages(14)},
                                      {"short", languages(13)},
                                      {"no list", Plist(std::string("a text of many letters"))},
                                      {"numbers", Plist(Plist::Array(14, Plist(7LL)))}});
  // The lookup above has already missed, so a miss must not be remembered. The temporary stream
  // closes at the end of this statement, before the next lookup.
  std::ofstream(pack.path() + "/MultiLanguage.plist") << table.toXml();

  EXPECT_EQ(VskMultiLanguageString("whole"), "text 13");
  for (const char* key : {"short", "no list", "numbers", "unknown"}) {
    EXPECT_EQ(VskMultiLanguageString(key), key);
  }
}

TEST(TextTable, ShipsEveryKeyThatTheGameShows) {
  const HeadlessHost host({});
  const Plist table = assets().dictionary("MultiLanguage.plist");
  for (const char* key : {"Privacy Policy", "Select Any Three Fruits.", "Select Any Two Fruits.",
                          "Select Any Fruit.", "Select Any Bread."}) {
    EXPECT_NE(table[key][std::size_t{kShownLanguage}].text(), "") << key;
  }
}

}  // namespace
}  // namespace tortelane
