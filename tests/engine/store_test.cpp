/*
 * Saves values to a scratch folder and reads them back through a new Store, so what counts is what
 * reached the disk. Flushes are made to fail by a killed process, a full disk or an obstacle in
 * the path. Whatever happens, the old values must remain readable and corrupt bytes must be kept.
 */
#include "engine/resources/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "support/log_tap.h"
#include "support/scratch_assets.h"

namespace tortelane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Stores : public testing::Test {
 protected:
  bool save(Plist::Value value) {
    Store store(folder.path());
    store.set("key", std::move(value));
    return store.flush();
  }
  Plist saved() { return Store(folder.path())["key"]; }

  /// From now on a write beyond a kilobyte raises SIGXFSZ, or fails if that is ignored.
  static void fillTheDisk() {
    // The limit holds for the whole process, so this may be called just in the child process of an
    // exit test.
    const rlimit kilobyte{1024, 1024};
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &kilobyte);
    // Without this the kill could leave a core dump.
    setrlimit(RLIMIT_CORE, &none);
  }

  // Well beyond the kilobyte, so saving it must run into the limit.
  const std::string tooLong = std::string(5000, 'x');
  ScratchAssets folder;
  LogTap warnings;
};

TEST_F(Stores, ValuesOutliveTheGame) {
  EXPECT_EQ(saved().integer(3), 3);
  // The text has spaces at both ends and characters that XML must escape, which a careless round
  // trip would lose.
  for (const Plist::Value& value : std::initializer_list<Plist::Value>{
           true, false, -7LL, 1.0, 0.25, std::string(), std::string(" <crème & \"jam\"> ")}) {
    EXPECT_TRUE(save(value));
    EXPECT_EQ(saved(), Plist(value)) << Plist(value).toXml();
  }
  EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

TEST_F(Stores, AKillInTheMiddleOfAFlushLeavesTheOldValues) {
  save(1LL);
  // The statement runs in a child process. The signal kills that child during the write, and the
  // parent then reads the folder it left.
  EXPECT_EXIT((fillTheDisk(), save(tooLong)), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(saved().integer(), 1);
  EXPECT_TRUE(save(2LL));
  EXPECT_EQ(saved().integer(), 2);
}

TEST_F(Stores, AFullDiskFailsTheFlushAndLeavesTheOldValues) {
  save(1LL);
  // With the signal ignored, the write returns an error instead. The exit code carries the result
  // of save() out of the child: 1 for a failed flush.
  EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), fillTheDisk(), std::_Exit(save(tooLong) ? 0 : 1)),
              testing::ExitedWithCode(1), "");
  EXPECT_EQ(saved().integer(), 1);
}

TEST_F(Stores, AFailedFlushIsLoggedAndTheNextOneMakesUpForIt) {
  // A plain file stands where a folder is needed, so the store's folder cannot be made.
  const std::string obstacle = folder.write("data", "not a folder");
  Store store(obstacle + "/game");
  store.set("key", true);
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("failed")));

  std::filesystem::remove(obstacle);
  // Nothing is set again, so the store must have kept the unsaved value.
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(Store(store.folder())["key"].flag());
}

TEST_F(Stores, EachCorruptFileReadsAsDefaultsAndIsKeptAside) {
  save(1LL);
  const std::string whole = folder.read("store.plist");
  // The last row is a well-formed list, but its root is an array and not a dictionary.
  const std::pair<std::string, const char*> cases[] = {
      {"\x01 rubbish", "store.plist.corrupt"},
      {whole.substr(0, whole.find("</integer>")), "store.plist.corrupt2"},
      {whole.substr(0, whole.find("</dict>")), "store.plist.corrupt3"},
      {Plist(Plist::Array{}).toXml(), "store.plist.corrupt4"},
  };
  for (const auto& [bytes, keptAs] : cases) {
    folder.write("store.plist", bytes);
    EXPECT_FALSE(saved().exists()) << bytes;
    // A good file takes the place of the corrupt one, and the next row overwrites it. The copies
    // get numbered names, so none replaces an earlier one.
    EXPECT_TRUE(save(2LL));
  }
  for (const auto& [bytes, keptAs] : cases) EXPECT_EQ(folder.read(keptAs), bytes);
  EXPECT_THAT(warnings.lines, testing::Contains(HasSubstr("corrupt")).Times(4));
}

}  // namespace
}  // namespace tortelane
