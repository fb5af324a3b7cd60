/*
 * Feeds the engine files that are absent, broken or cut short, and follows how long pictures and
 * sound effects live. The fixture supplies the scratch folder, the tapped log and the recorded
 * events. Each problem should be reported once while the game keeps running.
 */
#include <filesystem>

#include "engine/stage.h"

namespace tortelane {
namespace {

using Resources = Stage;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Resources, WhatIsMissingOrBrokenIsLoggedOnceAndTheGameGoesOn) {
  // Labels fall back on this font, so they still have a width when their own is broken.
  std::filesystem::copy(HeadlessHost::builtPack() + "/fallback.ttf", files.path());
  const std::pair<const char*, std::function<bool(const std::string&)>> kinds[] = {
      {".png",
       [](auto& file) {
         return layer().addSprite({file, kCentre}).box().empty();
       }},
      {".mp3", [](auto& file) { return audio().loop(file) == 0; }},
      {" tune.mp3", [](auto& file) { return audio().playMusic(file), true; }},
      {".plist", [](auto& file) { return assets().dictionary(file).entries().empty(); }},
      {" sparks.plist",
       [](auto& file) { return layer().add<ParticleSystem>(0, file, kCentre).emitting(); }},
      {".ttf",
       [](auto& file) {
         return layer().add<Label>(0, "Hi", LabelStyle{file, 20}, kCentre).width() > 0;
       }},
  };
  std::vector<std::string> expected;
  for (const auto& [ending, survives] : kinds) {
    files.write(fmt::format("empty{}", ending), "");
    files.write(fmt::format("garbled{}", ending),
                "\x89PNG <plist><dict><key>\xff\xd8\xff 0123456789");
    std::filesystem::create_directory(files.pathOf(fmt::format("folder{}", ending)));
    for (const std::string state : {"absent", "empty", "garbled", "folder"}) {
      // The names are collected in the order of use, for comparison with the events at the end.
      // The reference holds until the next name is added.
      const std::string& file = expected.emplace_back(state + ending);
      // The file is used twice, but the log may name it just once.
      EXPECT_TRUE(survives(file) && survives(file)) << file;
      EXPECT_THAT(warnings.lines, testing::Contains(HasSubstr(file)).Times(1));
    }
  }
  // Updating and drawing the broken things for a second must not report them again.
  host.wait(1);
  EXPECT_TRUE(host.shot(files.pathOf("shot.png")));
  EXPECT_EQ(namesOf(Event::Type::Missing), expected);
  EXPECT_THAT(namesOf(Event::Type::Music), testing::IsEmpty());
}

TEST_F(Resources, APicturesSizeComesFromItsHeaderAlone) {
  files.writePicture("photo.jpg", 300, 20, kRed);
  // Forty bytes hold the PNG signature and the header with the width and height, but not the
  // pixels. The size is therefore right, and the picture is reported when it has to be drawn.
  files.write("cut.png", files.read("red.png").substr(0, 40));
  EXPECT_EQ(layer().addSprite({"photo.jpg", kCentre}).size(), (Size{300, 20}));
  EXPECT_EQ(layer().addSprite({"cut.png", kCentre}).size(), (Size{100, 40}));
  EXPECT_TRUE(host.shot(files.pathOf("shot.png")));
  EXPECT_THAT(namesOf(Event::Type::Missing), ElementsAre("cut.png"));
}

TEST_F(Resources, PicturesAreSharedAndGoWithTheLastSceneThatUsesThem) {
  addRed();
  // A weak pointer watches the picture without keeping it alive; the sprite does that.
  const std::weak_ptr red = assets().picture("red.png");
  EXPECT_EQ(red.lock(), assets().picture("red.png"));
  engine().replaceScene(makeScene<Kitchen>(), Transition::fade(1));
  // Halfway through the fade the old scene still needs its picture. The next wait ends at 1.1
  // seconds, after the fade.
  host.wait(0.5);
  EXPECT_FALSE(red.expired());
  host.wait(0.6);
  EXPECT_TRUE(red.expired());
}

TEST_F(Resources, AnEffectIdIsNeverReusedAndAStaleOneDoesNothing) {
  files.writeSound("pop.mp3", 0.25);
  const EffectId ended = audio().play("pop.mp3");
  const EffectId stopped = audio().loop("pop.mp3");
  audio().stop(stopped);
  // The sound lasts 0.25 seconds, so the first effect has ended by itself.
  host.wait(0.5);
  const EffectId fresh = audio().play("pop.mp3");
  EXPECT_THAT(fresh, testing::Not(testing::AnyOf(0u, ended, stopped)));

  host.forgetEvents();
  for (const EffectId stale : {0u, ended, stopped}) {
    audio().pause(stale);
    audio().resume(stale);
    audio().stop(stale);
  }
  EXPECT_TRUE(host.events().empty());

  // No frame has run since the fresh effect began, so it still plays. The loop is already paused,
  // and pauseAll() names just what it paused itself.
  audio().pause(audio().loop("pop.mp3"));
  EXPECT_THAT(audio().pauseAll(), ElementsAre(fresh));
}

}  // namespace
}  // namespace tortelane
