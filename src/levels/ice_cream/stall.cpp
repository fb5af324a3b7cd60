/*
 * Sets up the scenery, the shared ring, stars and voices, and the drag helpers that the stages
 * build on. A drag runs from startDrag, which shows the ring and sets isDragging, until finishDrag
 * or the stage itself clears that flag.
 */
#include "levels/ice_cream/stall.h"

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr SpriteLayout kBackground{"phase_8_icecreame_bg.png", kCentre};
constexpr float kWideBackground = 1.26f;
constexpr SpriteLayout kBooth[] = {
    {"Common_Panel_shadow.png", {377.27f, 436.85f}},
    {"Common_panel_back.png", {372.25f, 441.80f}},
    {"Common_panel.png", {372.25f, 441.80f}},
};
constexpr SpriteLayout kTargetRing{
    .picture = "Common_Indication_Round.png", .z = 1100000, .scale = 0};
constexpr int kStarsZ = 1000000;
constexpr Vec2 kAboveFinger{0, 100};

constexpr float kLongestPrompt = 5;
constexpr float kPraisePause = 3;
/// Each takes the language's number.
constexpr std::string_view kPraise[] = {
    "AMAZING_{}.mp3",   "AWESOME_{}.mp3",   "EXCELLENT_{}.mp3", "FANTASTIC_{}.mp3",
    "GOOD_WORK_{}.mp3", "lovely_{}.mp3",    "perfect_{}.mp3",   "superb_{}.mp3",
    "very_good_{}.mp3", "very_nice_{}.mp3", "well_done_{}.mp3",
};

}  // namespace

Stall::Stall()
    : LevelSceneFrame({.settingsZ = 100000}),
      targetRing(addSprite(kTargetRing)),
      starBurst(addEmitter(*this, "starsExplosion.plist", kParked, kStarsZ)) {
  // The background is added after the ring and the stars, but their high z keeps them in front.
  fitWideScreen(addSprite(kBackground), kWideBackground);
  createPopup();
}

void Stall::createPopup() {
  for (const SpriteLayout& part : kBooth) addSprite(part);
}

void Stall::StartSound(std::string_view voice, float wait) {
  sayAfter(wait, voice, kLongestPrompt);
}

void Stall::Appreciation() {
  if (!praiseReady || busy()) return;
  // Draws again until the clip differs from the last one, so kPraise needs at least two different
  // entries.
  for (const std::string_view before = lastPraise; lastPraise == before;) {
    lastPraise = dice().oneOf(kPraise);
  }
  praiseReady = false;
  timers().once("ResetTimer", kPraisePause, [this] { praiseReady = true; });
  audio().stop(praiseSoundId);
  praiseSoundId = audio().play(numbered(lastPraise, globals.LanguageID));
}

void Stall::TapEffects(Node& held) {
  held.run(scaleThrough(0.2f, {1.2f, 1}));
  // This can lower a thing too: the carton in hand starts at 10. A caller that wants it higher has
  // to set z afterwards.
  held.setZ(1);
}

void Stall::ShowRoundHint(Vec2 at) {
  targetRing.stopActions();
  targetRing.setPosition(at);
  // After HideRoundHint the ring grows from nothing to 0.8, then pulses between 0.8 and 1 every
  // 0.6 s.
  targetRing.run(forever(sequence(ease(bounceInOut, scaleTo(0.3f, 0.8f)), scaleTo(0.3f, 1))));
}

void Stall::HideRoundHint() {
  stopAndPark(targetRing);
  targetRing.setScale(0);
}

void Stall::burstStars(Vec2 at) {
  starBurst.setPosition(at);
  starBurst.restart();
  audio().play("particle 1.mp3");
}

void Stall::TouchOff(float seconds) {
  // The end of the touch, which would bring the home button back, will not get through.
  settingPanel.ShowSettingPanel();
  lockTouch(seconds);
}

void Stage::startDrag(Vec2 ringAt) {
  Stall::TapSound();
  stall.arrowHint().HideHint();
  stall.ShowRoundHint(ringAt);
  isDragging = true;
}

void Stage::finishDrag() {
  stall.HideRoundHint();
  isDragging = false;
}

// A finger at (300, 400) holds a thing at (300, 500). The milk, fruit and dish stages test this
// point, not the finger, against their zones.
Vec2 Stage::dragPoint() const { return stall.touchPoint + kAboveFinger; }

void Stage::pointAtSoon(const Arrow& arrow, float wait, std::function<bool()> stillToDo) {
  // Asked when the wait is over, so a drag begun meanwhile and still going cancels the arrow.
  stall.pointAtIf(arrow, wait,
                  [this, stillToDo = std::move(stillToDo)] { return !isDragging && stillToDo(); });
}

}  // namespace tortelane::ice_cream
