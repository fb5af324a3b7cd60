/*
 * Builds the title screen, keeps it moving and answers taps on it. The constructor adds the
 * sprites, starts their entrance moves and sets timers whose callbacks add the idle pulses, spins
 * and blinks. Touches arrive at onTouchesBegan, which passes a tap on a button to its handler.
 * Running actions decide whether a tap counts, so a further endless action on a button changes how
 * it answers. The sound flags live in globals, and the toggles take their pictures from them.
 */
#include "menus/main_screen.h"

#include "app/settings.h"

namespace tortelane {
namespace {

constexpr Vec2 kProps[] = {{636, 304}, {416, 187}, {964, 368}, {908, 305}, {950, 203}, {811, 201}};
constexpr SpriteLayout kPlayButton{"mainscreen_play_btn.png", {635, 274}};
constexpr SpriteLayout kTitleAbove{"mainscreen_title_android.png", {577, 1024}};
constexpr Vec2 kTitleHome{577, 607};
constexpr Vec2 kPromotionButton{1054, 120};
constexpr LabelStyle kPrivacyStyle{
    .font = "Arial Rounded MT Bold", .size = 40, .colour = kBlack, .bold = true};
constexpr float kJingleSeconds = 3.84f;

enum class Shown { Always, EyesOpen, EyesClosed };

struct CookPiece {
  std::string_view picture;
  Vec2 at;
  Shown shown = Shown::Always;
};

// Exactly one entry may be EyesClosed: addCook keeps a single pointer for it, so a second would
// replace the first, and with none eyeblink would follow a null pointer.
constexpr CookPiece kCook[] = {
    {"char_eyepart.png", {106, 492}},
    {"char_eyeball_l.png", {78, 490}},
    {"char_eyeball_r.png", {136, 490}},
    {"char_uper_clothe.png", {68, 313}},
    {"char_face.png", {84, 497}},
    {"char_eyeliner.png", {104, 492}, Shown::EyesOpen},
    {"char_eyelash.png", {104, 496}, Shown::EyesOpen},
    {"char_eyeblink_close.png", {104, 488}, Shown::EyesClosed},
    {"char_hand_uper_part.png", {8, 268}},
    {"char_hair.png", {85, 397}},
    {"char_cap.png", {95, 609}},
    {"char_eyebrow.png", {106, 518}},
    {"char_lips.png", {108, 434}},
    {"char_hand_middle_part.png", {98, 228}},
    {"char_hand_bowl.png", {271, 286}},
    {"char_hand_bowl_inner_1.png", {272, 292}},
    {"char_hand_bowl_up.png", {271, 285}},
    {"char_hand_mover.png", {241, 274}},
    {"char_hand_bottom_part.png", {207, 245}},
    {"char_body_clothe_down.png", {124, 26}},
};

// Reads the advert flag once, so that the advert and the length of the fade agree: 0.1 s with an
// advert, 1 s without.
void leaveForMap() {
  audio().stopAll();
  const bool withAd = globals.isshowFullAdAtLevelScreenFromService;
  if (withAd) demoClass::ShowFullScreenAd();
  engine().replaceScene(routes.levelMap(), Transition::fade(withAd ? 0.1f : 1));
}

}  // namespace

// The two toggles differ only in this data, so flip and addToggle need no case for either. The
// sound button starts to rise at 0.6 s and takes 0.5 s, so the voice button sets off at 1.1 s,
// just as the first arrives.
const MainScreen::Toggle MainScreen::kSoundToggle{
    "mainscreen_sound_on.png", "mainscreen_sound_off.png", {527, 110}, 0.6f,
    &Globals::music,           &Audio::setMusicVolume};
const MainScreen::Toggle MainScreen::kVoiceToggle{
    "mainscreen_vocal_on.png", "mainscreen_vocal_off.png", {727, 110}, 1.1f,
    &Globals::effects,         &Audio::setEffectsVolume};

MainScreen::MainScreen()
    : promotionButton(addPromotionButton()),
      background(addBackground()),
      playButton(addSprite(kPlayButton)),
      title(addTitle()),
      soundToggle(addToggle(kSoundToggle)),
      voiceToggle(addToggle(kVoiceToggle)),
      privacyLabel(addPrivacyLabel()) {
  promotionButton.promoSprite.setPosition(kPromotionButton);
  addCook();
  fitWideScreen(*this);

  playJingleSoon();
  after(1, [] { audio().playMusic("MAIN SCREEN.mp3"); });
  after(1, [] {
    demoClass::VSKPromotion_ShowHomeScreenPopup(true);
    demoClass::VSKPromotion_ShowMoreButton();
  });
  timers().once("showMoreBtn", 1, demoClass::VSKPromotion_ShowMoreButton);
  // The interval is drawn once, here, so every repeat on this visit to the screen keeps the same
  // period.
  timers().every("Title_Idle_Effect", dice().between(5, 6), [this] { Title_Idle_Effect(); });
  timers().every("Btn_Idle_Effect", dice().between(3, 5), [this] { Btn_Idle_Effect(); });
  timers().every("eyeblink", 2, [this] { eyeblink(); });
}

// The button talks to the Java side as it is made, and the screen's name must get there first.
MoreAppBTNCommon& MainScreen::addPromotionButton() {
  announceScreen("Tortelane : MainScreen");
  return add<MoreAppBTNCommon>(100);
}

Sprite& MainScreen::addBackground() {
  Sprite& kitchen = addSprite({"mainscreen_background.png", kCentre});
  for (int n = 1; const Vec2 at : kProps) addSprite({numbered("mainscreen_item_{}.png", n++), at});
  return kitchen;
}

// Drops the title from above, lets it hop twice on the spot and then stretches it. The endless
// pulse runs beside that sequence, not after it, and relies on its first rest of at least 3 s to
// outlast the entrance.
Sprite& MainScreen::addTitle() {
  Sprite& sprite = addSprite(kTitleAbove);
  sprite.run(sequence(delay(0.3f), moveTo(0.3f, kTitleHome), jumpTo(0.3f, kTitleHome, 50, 2),
                      scaleThrough(0.3f, {1.1f, 1})));
  const auto rest = static_cast<float>(dice().from(3, 5));
  sprite.run(forever(sequence(delay(rest), scaleThrough(0.5f, {0.9f, 1, 0.9f, 1}))));
  return sprite;
}

// Starts the button below the screen at its final x, with the picture that fits the flag's present
// value, so a setting changed earlier shows correctly.
Sprite& MainScreen::addToggle(const Toggle& toggle) {
  Sprite& button = addSprite({toggle.picture(), {toggle.home.x, -390}, 26});
  button.run(sequence(delay(toggle.risesAfter), moveTo(0.5f, toggle.home),
                      scaleThrough(0.5f, {0.7f, 1, 1.1f, 1})));
  return button;
}

// The pieces share one layer so that they sway as one body. The anchor at the middle of the bottom
// edge makes the cook rock about that point.
void MainScreen::addCook() {
  auto& cook = add<Layer>(0);
  cook.setAnchor({0.5f, 0});
  for (const auto& [picture, at, shown] : kCook) {
    Sprite& piece =
        cook.addSprite({.picture = picture, .at = at, .visible = shown != Shown::EyesClosed});
    if (shown == Shown::EyesOpen) openEyes.push_back(&piece);
    if (shown == Shown::EyesClosed) closedEyes = &piece;
  }
  cook.run(forever(rotateThrough(1.5f, {1.2f, -1.2f})));
}

Label& MainScreen::addPrivacyLabel() {
  auto& label =
      add<Label>(100, VskMultiLanguageString("Privacy Policy"), kPrivacyStyle, Vec2{1124, 738});
  label.setAnchor({1, 0.5f});
  return label;
}

void MainScreen::playJingleSoon() {
  run(sequence(delay(0.5f), FxSoundAction::create("Tortelane.mp3", kJingleSeconds)));
}

// Pulses the Play button, whatever its name says; the title's own pulse is the endless action
// begun in addTitle.
void MainScreen::Title_Idle_Effect() { playButton.run(scaleThrough(0.5f, {1.1f, 1, 1.1f, 1})); }

// The null entry stands for a turn in which neither button spins, hence the test before use.
void MainScreen::Btn_Idle_Effect() {
  Sprite* const choices[] = {&voiceToggle, &soundToggle, nullptr};
  if (Sprite* toggle = dice().oneOf(choices)) toggle->run(rotateBy(0.5f, 360));
}

// Both sides use the same delays, so the closed eyes appear as the open ones vanish. The sequence
// lasts 2.5 s but starts every 2 s, so runs overlap without clashing: one begun at 2 s shuts the
// eyes from 4 to 4.5 s, the next from 6 to 6.5 s.
void MainScreen::eyeblink() {
  for (Sprite* eyes : openEyes) eyes->run(sequence(delay(2), hideSelf(), delay(0.5f), showSelf()));
  closedEyes->run(sequence(delay(2), showSelf(), delay(0.5f), hideSelf()));
}

bool MainScreen::onTouchesBegan() {
  if (privacyLabel.holds(touchPoint)) engine().openAddress(settings::kPrivacyPolicyAddress);
  if (title.holds(touchPoint) && !background.busy()) tapTitle();

  // Only these three exclude one another; the label and the title above are tested on their own
  // for the same touch.
  if (takesTap(playButton)) {
    tapPlay();
  } else if (takesTap(soundToggle)) {
    flip(soundToggle, kSoundToggle);
  } else if (takesTap(voiceToggle)) {
    flip(voiceToggle, kVoiceToggle);
  }
  return true;
}

// One running action is allowed, so a button still answers during an idle pulse or spin. With two
// or more the tap is dropped.
bool MainScreen::takesTap(const Sprite& button) const {
  return button.holds(touchPoint) && button.actionCount() <= 1;
}

void MainScreen::tapTitle() {
  title.run(scaleThrough(0.3f, {0.9f, 1, 0.9f, 1}));
  // This delay moves nothing; it keeps the background busy, which onTouchesBegan reads as "jingle
  // under way". After a tap at 0 s the jingle runs from 0.5 to 4.34 s. The next tap counts from
  // 3.84 s, and its jingle waits 0.5 s too, so the two don't overlap.
  background.run(delay(kJingleSeconds));
  playJingleSoon();
}

void MainScreen::tapPlay() {
  wobble(playButton);
  globals.IsMainlevelload = true;
  // Touch goes off at once, so that a second tap can't start another departure in the 0.3 s before
  // leaveForMap runs.
  DisableTouch();
  demoClass::VSKPromotion_HideMoreButton();
  audio().play("PARTICLE 1.mp3");
  AddParticle(*this, "ToolApplyParticle.plist", playButton.position(), false, false, 1410065408);
  playButton.after(0.3f, leaveForMap);
}

void MainScreen::flip(Sprite& button, const Toggle& toggle) {
  TapSound();
  wobble(button);
  // The flag must change before the volume and the picture, which both follow its new value. With
  // music on, a tap stores false, sets the volume to 0 and shows the "off" picture.
  const bool on = globals.*toggle.flag = !(globals.*toggle.flag);
  (audio().*toggle.setVolume)(on ? 1 : 0);
  button.setPicture(toggle.picture());
}

void MainScreen::Touch_End_MovingSprite(Node& sprite, Vec2 home) {
  DisableTouch();
  // Touch comes back after 0.3 s, when the 0.2 s move home is over.
  timers().once("EnableTouch", 0.3f, [this] { EnableTouch(); });
  sprite.run(sequence(moveTo(0.2f, home), FxZorderLocal::create(1)));
}

void MainScreen::ViewScaleFirstTime() {
  engine().scene()->setScale({1, 0.85f});
  engine().store().set("Scale_Ratio", 0.85);
  engine().store().flush();
}

}  // namespace tortelane
