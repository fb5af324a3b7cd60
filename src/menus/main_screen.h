/*
 * Declares a screen that holds its widgets by reference: the add helpers create them during
 * construction, and the timer and touch handlers work on them afterwards.
 */
#pragma once

#include "kit/prelude.h"
#include "kit/promotion_button.h"

namespace tortelane {

/// The title screen: the swaying, blinking cook, the Play button and the two sound toggles.
class MainScreen : public Screen {
 public:
  static ScenePtr createScene() { return makeScene<MainScreen>(); }
  MainScreen();

  // Nothing calls these.
  void Touch_End_MovingSprite(Node& sprite, Vec2 home);
  static void Tap_Sound() { TapSound(); }
  static void Entry_Sound() { audio().play("Tool Entry.mp3"); }
  static void Create_PlayArea() {}
  static void ViewScaleFirstTime();

 private:
  /// A switch for one of the sound flags.
  struct Toggle {
    std::string_view onPicture;
    std::string_view offPicture;
    Vec2 home;
    float risesAfter;
    // Pointers to members, not to values: they name which flag and which setter to use, and are
    // applied to globals and audio() at the time of use.
    bool Globals::*flag;
    void (Audio::*setVolume)(float);

    std::string_view picture() const { return globals.*flag ? onPicture : offPicture; }
  };
  static const Toggle kSoundToggle;
  static const Toggle kVoiceToggle;

  bool onTouchesBegan() override;
  void onKeyReleased() override { demoClass::getInstance(); }

  MoreAppBTNCommon& addPromotionButton();
  Sprite& addBackground();
  Sprite& addTitle();
  Sprite& addToggle(const Toggle& toggle);
  void addCook();
  Label& addPrivacyLabel();
  void playJingleSoon();

  void Title_Idle_Effect();
  void Btn_Idle_Effect();
  void eyeblink();

  bool takesTap(const Sprite& button) const;
  void tapTitle();
  void tapPlay();
  void flip(Sprite& button, const Toggle& toggle);

  // Members are initialised in this order, whatever the constructor's list says. This one must
  // stay first, because its helper announces the screen before anything else is made.
  MoreAppBTNCommon& promotionButton;
  Sprite& background;
  Sprite& playButton;
  Sprite& title;
  Sprite& soundToggle;
  Sprite& voiceToggle;
  Label& privacyLabel;
  // Filled by addCook and read by eyeblink.
  std::vector<Sprite*> openEyes;
  Sprite* closedEyes = nullptr;
};

}  // namespace tortelane
