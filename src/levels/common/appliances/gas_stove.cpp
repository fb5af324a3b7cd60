/*
 * Runs a stove that goes one way, from Cold through Burning to SwitchedOff, and no method leads
 * back. A press is obeyed if the state fits and the scene's touch point is on the right button; it
 * then changes the state, the sounds, the pictures and the animations together. The boiling sound
 * loops from pressOn() until pressOff() or clearAway() stops it by the id kept in between.
 */
#include "levels/common/appliances/gas_stove.h"

namespace tortelane {
namespace {

constexpr std::string_view kOnButton = "Ph3_p2_Stove_On-Btn.png";
constexpr std::string_view kClick = "ph3_stove on off.mp3";

constexpr std::string_view kFlameFrames = "Ph3_p2_Stove_Burn_Step-{}.png";
constexpr std::string_view kSteamLeftFrames = "Ph3_p2_Steam_Left_Step-{}.png";
constexpr std::string_view kSteamRightFrames = "Ph3_p2_Steam_Right_Step-{}.png";
constexpr int kFlameFrameCount = 4;
constexpr int kSteamFrameCount = 9;
constexpr float kFrameSeconds = 0.2f;
constexpr int kSteamZ = 2;

Sprite& addHidden(Node& scene, std::string_view frames, Vec2 at, int z) {
  return scene.addSprite({.picture = numbered(frames, 1), .at = at, .z = z, .visible = false});
}

// Stops the earlier frames first: OFF may be pressed while the flame is still growing, and two
// animations would then fight over its picture.
void play(Sprite& sprite, Action frames) {
  sprite.stopActions();
  sprite.run(std::move(frames));
  sprite.show();
}

Action steaming(std::string_view frames) {
  return forever(animate(numbered(frames, 1, kSteamFrameCount), kFrameSeconds));
}

}  // namespace

// The text behind `layout.boilingSound` must outlive the stove, which keeps a view of it and reads
// it in pressOn().
GasStove::GasStove(LevelSceneFrame& scene, const Layout& layout)
    : scene(scene),
      boilingSound(layout.boilingSound),
      stoveBody(scene.addSprite({"Ph3_p2_Stove_Stove-Body.png", layout.body})),
      offButton(scene.addSprite({"Ph3_p2_Stove_Off-btn.png", layout.offButton})),
      onButton(scene.addSprite({kOnButton, layout.onButton})),
      flame(addHidden(scene, kFlameFrames, layout.flame, 0)),
      steamLeft(addHidden(scene, kSteamLeftFrames, layout.steamLeft, kSteamZ)),
      steamRight(addHidden(scene, kSteamRightFrames, layout.steamRight, kSteamZ)) {}

bool GasStove::pressOn() {
  // Once the stove burns this refuses before looking at the touch, which leaves the overlapping
  // area to OFF.
  if (state_ != State::Cold || !onButton.holds(scene.touchPoint)) return false;
  state_ = State::Burning;
  audio().play(kClick);
  boilingSoundId = audio().loop(boilingSound);
  scene.hideAllHints();
  onButton.setPicture("Ph3_p2_Stove_On-Btn-with-Glow.png");
  // The flame plays its frames once, while the steam repeats until it is stopped.
  play(flame, animate(numbered(kFlameFrames, 1, kFlameFrameCount), kFrameSeconds));
  play(steamLeft, steaming(kSteamLeftFrames));
  play(steamRight, steaming(kSteamRightFrames));
  return true;
}

bool GasStove::pressOff() {
  if (state_ != State::Burning || !offButton.holds(scene.touchPoint)) return false;
  state_ = State::SwitchedOff;
  audio().stop(boilingSoundId);
  audio().play(kClick);
  audio().play("HEY THE MIXER IS READY .mp3");
  scene.hideAllHints();
  onButton.setPicture(kOnButton);
  offButton.setPicture("Ph3_p2_Stove_Off-btn-with-Glow.png");
  // The same frames as at the start, counted down from 4 to 1, so that the flame shrinks.
  play(flame, animate(numbered(kFlameFrames, kFlameFrameCount, 1), kFrameSeconds));
  for (Sprite* steam : {&steamLeft, &steamRight}) {
    steam->stopActions();
    steam->hide();
  }
  return true;
}

// Leaves the state as it was, so a stove cleared away while burning still reports Burning.
void GasStove::clearAway() {
  audio().stop(boilingSoundId);
  for (Sprite* part : {&stoveBody, &offButton, &onButton, &flame, &steamLeft, &steamRight}) {
    stopAndPark(*part);
  }
}

}  // namespace tortelane
