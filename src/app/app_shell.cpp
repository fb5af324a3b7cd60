/*
 * Prepares the saved settings and shared globals at launch, then starts the first scene, and
 * silences and restores the sound as the game leaves the screen and returns. `routes.splash` must
 * be filled in before `launch` runs.
 */
#include "app/app_shell.h"

#include <fmt/core.h>

#include <utility>

#include "app/analytics.h"
#include "app/globals.h"
#include "app/java_bridge.h"
#include "app/routes.h"
#include "app/settings.h"
#include "app/text_table.h"
#include "engine/engine.h"

namespace tortelane {
namespace {

constexpr int kFirstNumberedKey = 1000;

void save(Store& store, const std::string& key, Plist::Value value) {
  store.set(key, std::move(value));
  store.flush();
}

// The saved language counts only while its flag is set; otherwise the default is used.
void chooseLanguage(const Store& store) {
  globals.LanguageID =
      store["IsLocalAppLanguage"].flag() ? store["MyMultiLanguageID"].integer() : kShownLanguage;
  demoClass::My_LanguageCodeIs(globals.LanguageID);
}

// Each numbered key holds the name of a flag to clear. With 1002 stored as the end, the keys 1000,
// 1001 and 1002 are visited. The end is reset last because the loop reads it on every turn.
void resetNumberedFlags(Store& store) {
  for (long long key = kFirstNumberedKey; key <= store["SpineResetData"].integer(); ++key) {
    save(store, fmt::format("SpineDataFlag_{}", store[std::to_string(key)].text()), false);
  }
  save(store, "SpineIndex", 1LL);
  save(store, "IsAppOpenFirsTime_Spine", false);
  save(store, "SpineResetData", static_cast<long long>(kFirstNumberedKey));
}

void saveAdLayout(Store& store) {
  save(store, "AdScaleRatio", 1.0);
  save(store, "Scale_Ratio", 1.0);
  save(store, "Ad_Gravity_Bottom", false);
}

}  // namespace

SurfaceFormat AppShell::surfaceFormat() const {
  return {
      .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool AppShell::launch() {
  chooseLanguage(engine().store());
  resetNumberedFlags(engine().store());
  saveAdLayout(engine().store());
  GoogleAnalytics::setTrackerWithTrackingId(settings::kTrackingId);

  globals.I5_Width = static_cast<int>(kI5_Width);
  globals.isIphone5 = true;
  globals.BtnScaleY = 0.8f;

  engine().setFrameInterval(1.0 / 60);
  engine().replaceScene(routes.splash());
  return true;
}

void AppShell::enterBackground() {
  engine().pause();
  // Ids are added to the list, so a second call before the return keeps those from the first.
  for (const EffectId id : audio().pauseAll()) pausedByBackground.push_back(id);
  audio().setEffectsVolume(0);
  audio().setMusicVolume(0);
}

void AppShell::enterForeground() {
  engine().resume();
  // Taking the list out leaves it empty, so the next return does not resume the same effects
  // again.
  for (const EffectId id : std::exchange(pausedByBackground, {})) audio().resume(id);
  // A volume stays at 0 if the player's flag for it is off.
  if (globals.music) audio().setMusicVolume(1);
  if (globals.effects) audio().setEffectsVolume(1);
}

}  // namespace tortelane
