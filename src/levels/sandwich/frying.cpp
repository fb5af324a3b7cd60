/*
 * Brings one piece of bread from the plate to the pan and fries it golden. pick moves the state
 * from OnPlate to Carried, and touching the butter moves it to InPan; letting go earlier returns
 * it to OnPlate. In the pan, touches only switch between InPan and Nudged. The frying runs apart
 * from them on one named timer: putInPan sets it for Part3_Start_BreadAni, which sets it again for
 * turnGolden, and that calls fried.
 */
#include "levels/sandwich/frying.h"

#include <utility>

namespace tortelane::sandwich {
namespace {

constexpr Vec2 kPan{404, 453};
constexpr Rect kNudgeZone{370, 427, 100, 60};

constexpr std::string_view kPieces = "Ph6_p3_Bread_{}.png";
constexpr SpriteLayout kPlate{"Ph6_p3_Plate.png", {879, 358}};
constexpr SpriteLayout kButter{"Ph6_p3_Butter.png", {484, 529}};
constexpr SpriteLayout kMeltedButter{
    .picture = "Ph6_p3_Melted_Butter.png", .at = kPan, .visible = false};
constexpr SpriteLayout kBubbles{
    .picture = "Ph6_p3_Butter_Ani_1.png", .at = {407, 448}, .visible = false};
constexpr SpriteLayout kLeftSteam{
    .picture = "Ph3_p2_Steam_Left_Step-1.png", .at = {404, 485}, .z = 10, .visible = false};
constexpr SpriteLayout kRightSteam{
    .picture = "Ph3_p2_Steam_Right_Step-1.png", .at = {468, 472}, .z = 10, .visible = false};

constexpr Arrow kTakeBread{{866, 495}};
constexpr Arrow kIntoPan{{415, 552}};

constexpr std::string_view kSizzle = "ph6_bread sizzle.mp3";
constexpr std::string_view kFryTimer = "Part3_Start_BreadAni";
constexpr float kFrySeconds = 5;

std::vector<std::string> bubbleFrames() {
  constexpr std::string_view kFrames = "Ph6_p3_Butter_Ani_{}.png";
  // The frames climb to 26 and come back from 25, so the top one is not doubled at the turn. The
  // erase then removes frame 21 from both directions.
  std::vector<std::string> frames = numbered(kFrames, 1, 26);
  for (std::string& frame : numbered(kFrames, 25, 1)) frames.push_back(std::move(frame));
  std::erase(frames, numbered(kFrames, 21));
  return frames;
}

void loop(Sprite& sprite, Action step) {
  // The sprites looped here are laid out hidden, so they must be shown first.
  sprite.show();
  sprite.run(forever(std::move(step)));
}

}  // namespace

Frying::Frying(LevelSceneFrame& scene, int bread, Callback fried)
    : KitchenStep(scene),
      bread(bread),
      fried(std::move(fried)),
      plate(addSprite(kPlate)),
      breadPiece1(addSprite({numbered(kPieces, bread), {882, 335}})),
      breadPiece2(addSprite({numbered(kPieces, bread), {855, 395}})),
      butter(addSprite(kButter)),
      meltedButter(addSprite(kMeltedButter)),
      bubbles(addSprite(kBubbles)),
      panBread(addSprite({numbered("Ph6_p3_Bread-on-Frying-Pan_{}.png", bread)})),
      leftSteam(addSprite(kLeftSteam)),
      rightSteam(addSprite(kRightSteam)) {
  pointLater(kTakeBread);
  // The arrow is already on its way, so it comes even when the voice is busy and the spoken prompt
  // is skipped.
  if (!scene.praise.voiceFree) return;
  scene.sayAfter(0.5f, "ph6_PUT THE BREAD PIECES IN IT .mp3", 2);
  scene.praise.keepQuiet(2.35f);
}

void Frying::onTouchesBegan() {
  const Vec2 finger = scene.touchPoint;
  if (state == State::InPan && panBread.holds(finger)) state = State::Nudged;
  if (state != State::OnPlate) return;
  if (breadPiece1.holds(finger)) return pick(breadPiece1);
  if (breadPiece2.holds(finger)) pick(breadPiece2);
}

void Frying::onTouchesMoved() {
  if (state == State::Carried) {
    panBread.setPosition(scene.touchPoint);
    // The melted butter is still hidden at this point, but its box already marks the middle of the
    // pan. The bread's box has only to overlap it; the finger need not get there.
    if (panBread.box().meets(meltedButter.box())) putInPan();
  } else if (state == State::Nudged && kNudgeZone.holds(scene.touchPoint)) {
    // The bread follows while the finger is between x 370 and 470 and y 427 and 487. Outside, the
    // nudge ends and the bread stays where it was last put.
    panBread.setPosition(scene.touchPoint);
  } else if (state == State::Nudged) {
    state = State::InPan;
  }
}

void Frying::onTouchesEnded() {
  if (state == State::Nudged) state = State::InPan;
  if (state != State::Carried) return;
  state = State::OnPlate;
  scene.arrowHint().HideHint();
  scene.pointAt(kTakeBread);
  // The piece on the plate was only scaled to 0 and never moved, so its own position is the place
  // to return to.
  scene.releaseTool(*picked, panBread, picked->position(), 0.2f);
}

void Frying::pick(Sprite& piece) {
  // Set before pointLater is called below, since that remembers the present state and shows its
  // arrow only if the state is the same two seconds later.
  state = State::Carried;
  picked = &piece;
  scene.tapSound();
  scene.arrowHint().HideHint();
  picked == &breadPiece1 ? pointLater(kIntoPan) : scene.pointAt(kIntoPan);
  panBread.setPosition(scene.touchPoint);
  piece.setScale(0);
}

void Frying::putInPan() {
  state = State::InPan;
  panBread.run(moveTo(0.2f, kPan));
  audio().play("ph6_put sound.mp3");
  scene.arrowHint().HideHint();
  // Waits out the bread's slide to the middle of the pan, so the sizzling starts as it settles.
  scene.timers().once(kFryTimer, 0.2f, [this] { Part3_Start_BreadAni(); });
}

void Frying::pointLater(const Arrow& arrow) {
  // If she has moved on by then, it would point at something she can no longer do.
  scene.pointAtIf(arrow, 2, [this, then = state] { return state == then; });
}

void Frying::Part3_Start_BreadAni() {
  audio().loop(kSizzle);
  butter.run(scaleTo(3, 0));
  meltedButter.setScale(0.5f);
  loop(meltedButter, scaleThrough(5.5f, {1, 0.7f}));
  loop(bubbles, animate(bubbleFrames(), 0.1f));
  loop(leftSteam, animate(numbered("Ph3_p2_Steam_Left_Step-{}.png", 1, 9), 0.2f));
  loop(rightSteam, animate(numbered("Ph3_p2_Steam_Right_Step-{}.png", 1, 9), 0.2f));
  // Golden comes five seconds after the sizzle starts, and so 5.2 after the bread met the butter.
  scene.timers().once(kFryTimer, kFrySeconds, [this] { turnGolden(); });
}

void Frying::turnGolden() {
  audio().loop(kSizzle);
  // Only the picture changes. The sprite keeps its place and state, so a nudge under way is not
  // broken off here.
  panBread.setPicture(numbered("Ph6_p3_Fried-Bread-portion_{}.png", bread));
  scene.praise.appritiationSound();
  fried();
}

}  // namespace tortelane::sandwich
