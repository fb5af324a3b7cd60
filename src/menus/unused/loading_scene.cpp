/*
 * Shows a row of letters that each hop once, then moves on to the level map. The shared
 * constructor does the common work and sets the timer that ends the screen; the two derived
 * screens only add pictures, and one a progress bar, on top.
 */
#include "menus/unused/loading_scene.h"

namespace tortelane {
namespace {

constexpr int kLetters = 10;
constexpr Vec2 kFirstLetter{263, 433};
// Ten letters have nine gaps, so each is 499 / 9, about 55.4, and the last letter lands on x =
// 762. The float divisor keeps the fraction.
constexpr Vec2 kLetterSpacing{(762 - 263) / (kLetters - 1.f), 0};

// The second half undoes the rise and the squash of the first, so a letter ends where it began
// after 0.8 s.
Action hop() {
  return sequence(together(scaleTo(0.4f, {1.1f, 0.8f}), jumpBy(0.4f, {0, 10}, 25)),
                  together(scaleTo(0.4f, 1), jumpBy(0.4f, {0, -10}, 25)));
}

}  // namespace

LoadingLetters::LoadingLetters(const std::string& analyticsName, const std::string& prefix) {
  announceScreen(analyticsName);
  after(0.5f, [] { audio().stopAll(); });
  audio().playMusic("level screen.mp3");

  addSprite({"Loading_BG.jpg", kCentre});
  addSprite({prefix + "Loading_Shadow.png", {513, 366}});
  for (int i = 0; i < kLetters; ++i) {
    Sprite& letter = addSprite({numbered(prefix + "Loading_Text_{}.png", i + 1),
                                kFirstLetter + kLetterSpacing * static_cast<float>(i)});
    letter.run(sequence(delay(dice().between(1.2f, 2)), hop()));
    letters.push_back(&letter);
  }
  addSprite({prefix + "Loading_Text.png", {518, 232}, 1});
  timers().once("Redirect", 2.2f, Redirect);
}

void LoadingLetters::Redirect() {
  globals.is_Level_got_Price = false;
  globals.IsMainlevelload = false;
  engine().replaceScene(routes.levelMap(), Transition::roundFade(1));
}

void LoadingLetters::TextEffect() {
  // Once every letter is jumping, further calls do nothing.
  if (nextLetter == letters.size()) return;
  letters[nextLetter++]->run(forever(sequence(jumpBy(0.7f, {0, 0}, 50), delay(2.3f))));
}

LoadingScene::LoadingScene() : LoadingLetters("Tessaline : LoadingScene", "") {
  ScaleInOutEffect(addSprite({"Loading_Remote.png", {516, 594}}));
  addSprite({"Loading_ProgressBG.png", {523, 170}});
  // The 0.2 s delay and 2 s of filling end together with the 2.2 s timer that leaves the screen.
  ProgressBar::addTo(*this, {"Loading_Progress.png", {523, 148}}, Fill::Rightward)
      .run(sequence(delay(0.2f), progressFromTo(2, 0, 100)));
}

LoadingScene_ios::LoadingScene_ios() : LoadingLetters("Bexatrope : LoadingScene_ios", "ios_") {
  addSprite({"ios_Loading_Shadow1.png", {518, 200}});
}

}  // namespace tortelane
