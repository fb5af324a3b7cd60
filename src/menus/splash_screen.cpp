/*
 * Shows the splash picture for one second, then sets up the banner and the promotions before the
 * title screen takes over.
 */
#include "menus/splash_screen.h"

#include "kit/prelude.h"

namespace tortelane {
namespace {

constexpr LabelStyle kLoadingStyle{"Arial Rounded MT Bold", 50, kBlack};

}  // namespace

SplashScreen::SplashScreen() {
  demoClass::VSKPromotion_HideMoreButton();
  addSprite({"Splash.png", kCentre});
  add<Label>(0, "Loading...", kLoadingStyle, Vec2{512, 150}).setOpacity(0);
  timers().once("RunMyScene", 1, [this] { RunMyScene(); });
}

void SplashScreen::RunMyScene() {
  demoClass::Initialize_AdmobBanner();
  demoClass::LoadVSKPromotion();
  engine().replaceScene(routes.title());
}

void SplashScreen::CheckOBB() {
  Store& store = engine().store();
  if (!store["isObbLoaded"].flag()) return;
  // The flag is cleared and flushed before the scene changes, so one signal counts once and a
  // later launch doesn't find it still set.
  store.set("isObbLoaded", false);
  store.flush();
  timers().cancel("CheckOBB");
  timers().once("RunMyScene", 0.5f, [this] { RunMyScene(); });
}

}  // namespace tortelane
