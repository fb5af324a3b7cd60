#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/globals.h"
#include "app/routes.h"
#include "support/journey.h"
#include "support/log_tap.h"
#include "support/scribbler.h"

namespace tortelane {
namespace {

namespace fs = std::filesystem;

struct Damage {
  const char* name;
  /// What is left of a file, or nothing if it is gone.
  std::optional<std::string> (*apply)(std::string bytes, Random& dice);
};

std::string noiseFrom(std::size_t start, std::string bytes, Random& dice) {
  for (std::size_t i = start; i < bytes.size(); ++i) bytes[i] = static_cast<char>(dice.below(256));
  return bytes;
}

using Remains = std::optional<std::string>;

// A picture whose header survives keeps its size, so the last two let her get a long way.
constexpr Damage kDamages[] = {
    {"EmptyFolder", [](std::string, Random&) -> Remains { return std::nullopt; }},
    {"Noise",
     [](std::string bytes, Random& dice) -> Remains {
       return noiseFrom(0, bytes.substr(0, 2048), dice);
     }},
    {"CutShort",
     [](std::string bytes, Random&) -> Remains { return bytes.substr(0, bytes.size() / 2); }},
    {"NoiseAfterTheHeader",
     [](std::string bytes, Random& dice) -> Remains {
       return noiseFrom(64, bytes.substr(0, 2048), dice);
     }},
};

class BrokenAssets : public testing::TestWithParam<Damage> {
 protected:
  BrokenAssets() {
    Random dice(1);
    for (const fs::path& file : fs::directory_iterator(HeadlessHost::builtPack())) {
      std::ostringstream bytes;
      bytes << std::ifstream(file, std::ios::binary).rdbuf();
      if (const Remains left = GetParam().apply(bytes.str(), dice)) {
        std::ofstream(folder.path() / file.filename(), std::ios::binary) << *left;
      }
    }
  }

  TemporaryFolder folder;
  LogTap quiet;
};

TEST_P(BrokenAssets, AreReportedOnceEachAndNeverCrashALevel) {
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    Player player({.assets = folder.path(), .fps = 30});
    player.wait(2);
    // With no pictures there is no Play button to tap, so the level is opened for her.
    globals.whichLevel = level;
    engine().replaceScene(routes.level(level)());
    player.frame();

    Scribbler scribbler(player, level);
    for (int spell = 0; spell < 10 && player.scene() != "LevelScreen"; ++spell) {
      scribbler.play(60);
      engine().draw();
    }

    std::vector<std::string> missing = missingAssets(player);
    EXPECT_THAT(missing, testing::Contains("MultiLanguage.plist"));
    std::ranges::sort(missing);
    EXPECT_EQ(std::ranges::adjacent_find(missing), missing.end());
  }
}

INSTANTIATE_TEST_SUITE_P(Pack, BrokenAssets, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return damage.param.name; });

}  // namespace
}  // namespace tortelane
