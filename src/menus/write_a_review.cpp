/*
 * Shows a page that asks aloud for a review and offers two buttons. The constructor builds the
 * panel and starts the speech; from then on onTouchesBegan either opens the store page, which
 * leaves this screen in place, or goes home, which ends it. Both paths silence the sound first.
 */
#include "menus/write_a_review.h"

#include "app/settings.h"

namespace tortelane {
namespace {

constexpr SpriteLayout kHomeButton{"Setting_menu.png", {60 - kI5_Width, 708}, 100000};
constexpr SpriteLayout kPanel{.picture = "email_popup_bg.png", .at = kCentre, .scale = {1.26f, 1}};
constexpr SpriteLayout kIcon{"EmailPopupIcon.png", {350, 605}};
constexpr SpriteLayout kTextBackdrop{"EmailPopupTextBg.png", {754, 589}};
constexpr SpriteLayout kReviewButton{"Write-A-Review.png", {500, 162}};

constexpr LabelStyle kTextStyle{
    .font = "phagspab.ttf", .size = 30, .colour = kBlack, .box = {500, 500}};
constexpr std::string_view kText =
    "Tortelane is made to entertain you and teach you to make some sweet desserts. After playing "
    "this game, give us your precious review about the gameplay. You can also give suggetions to "
    "update the game.";

constexpr std::string_view kQuestion = "Do you like this game.mp3";
constexpr std::string_view kInvitation = "Please write a review.mp3";
constexpr std::string_view kSuggestions =
    "If you wish to give some suggestions about this game, please let us know.mp3";

}  // namespace

WriteAReview::WriteAReview()
    : homeButton(addSprite(kHomeButton)),
      reviewButton(addPanel()),
      particleSetup(add<ParticleSetup>(100)) {
  announceScreen("Tessaline : WriteAReview");
  add<Label>(0, kText, kTextStyle, Vec2{521, 229});
  fitWideScreen(*this);
  speak();
}

Sprite& WriteAReview::addPanel() {
  for (const SpriteLayout& piece : {kPanel, kIcon, kTextBackdrop}) addSprite(piece);
  return addSprite(kReviewButton);
}

void WriteAReview::speak() {
  // The parts run in turn, each spoken request waiting for the one before it. The numbers are the
  // seconds that the last two take up.
  run(sequence(delay(1), playSound(kQuestion), FxSoundAction::create(kInvitation, 6.21f),
               FxSoundAction::create(kSuggestions, 3.68f)));
}

bool WriteAReview::onTouchesBegan() {
  // Full opacity doubles as the "ready" mark. openStorePage lowers it to 254, which the eye can't
  // tell apart, and a second later fadeIn(0) restores 255, so quick repeated taps open the page
  // once.
  if (reviewButton.holds(touchPoint) && reviewButton.opacity() == 255) openStorePage();
  if (!homeButton.holds(touchPoint)) return true;
  goHome();
  return false;
}

void WriteAReview::openStorePage() {
  // Comes before TapSound, which it would otherwise cut off.
  audio().stopAll();
  TapSound();
  reviewButton.setOpacity(254);
  reviewButton.run(sequence(delay(1), fadeIn(0)));
  engine().openAddress(settings::kStoreAddress);
}

void WriteAReview::goHome() {
  audio().stopAll();
  timers().cancelAll();
  TapSound();
  wobble(homeButton);
  DisableKeyBack();
  // Keeps a second tap from starting another departure during the 0.3 s left for the button's
  // wobble.
  DisableTouch();
  globals.spine_flag = false;
  run(sequence(delay(0.3f), adThenLevelMap()));
}

void WriteAReview::View_Start() {
  EnableTouch();
  run(sequence(delay(1), playSound("WellDone_39.mp3")));
}

}  // namespace tortelane
