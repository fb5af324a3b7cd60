/*
 * Lets the child carry sticks from five boxes into the two fruits on the tray. The fruits chosen
 * before decide where each stick must be aimed, as the plum has its own zone and path. Two sprites
 * serve as the held sticks, and sticksPlaced tells which is in use, so it must go up only when a
 * fruit gets its first stick. Swapping the left stick reuses the held sprite and changes the
 * picture of the one already in place. The second filled fruit ends the step.
 */
#include "levels/fruit_candy/stick_choice.h"

#include <utility>

namespace tortelane::fruit_candy {
namespace {

constexpr Vec2 kFirstBox{196, 210};
constexpr float kBoxSpacing = 174;
constexpr Arrow kTakeStick{{196, 353}};

/// The way of a stick into one fruit.
struct Aim {
  ByFinger<Rect> zone;
  // The stick comes here first, above the fruit, and then slides down to end: 759 to 601 in
  // height.
  Vec2 entry;
  Vec2 end;
};

struct TrayPlace {
  Arrow arrow;
  ByFinger<Vec2> burst;
  Aim usual;
  Aim plum;
};

// The plum's zones lie 30 further right than the usual ones, 373 against 343 on the left and 638
// against 608 on the right. As with the fruits, a lifted finger is tested 170 lower than a moving
// one.
constexpr TrayPlace kPlaces[kCandies] = {
    {.arrow = {{360, 601}},
     .burst = {{371, 471}, {371, 301}},
     .usual = {{{343, 568, 60, 240}, {343, 398, 60, 240}}, {373, 759}, {371, 601}},
     .plum = {{{373, 568, 60, 240}, {373, 398, 60, 240}}, {403, 759}, {401, 601}}},
    {.arrow = {{639, 601}},
     .burst = {{643, 471}, {643, 301}},
     .usual = {{{608, 568, 60, 240}, {608, 398, 60, 240}}, {636, 759}, {643, 601}},
     .plum = {{{638, 568, 60, 240}, {638, 398, 60, 240}}, {676, 759}, {673, 601}}},
};

const Aim& aimAt(int place, const Choices& choices) {
  return choices.selectedFruits[place] == kPlum ? kPlaces[place].plum : kPlaces[place].usual;
}

}  // namespace

StickChoice::StickChoice(LevelSceneFrame& scene, Sprite& toolPanel, Choices& choices,
                         Callback chosen)
    : KitchenStep(scene), toolPanel(toolPanel), choices(choices), chosen(std::move(chosen)) {
  for (int i = 0; i < kChoices; ++i) {
    stickBoxes[i] = &addSprite({.picture = numbered("Ph3_p1_Stick-box-{}.png", i + 1),
                                .at = kFirstBox + Vec2{kBoxSpacing * static_cast<float>(i), 0},
                                .scale = 0});
  }
  // Picture 1 is only a start; pick() sets the picture of the chosen stick.
  for (Sprite*& stick : heldSticks) stick = &addSprite({stickPicture(1)});
  EnterToolPanel(1);
}

void StickChoice::EnterToolPanel(float wait) {
  toolPanel.run(sequence(panelRises(wait),
                         FxSoundAction::create("PLACE YOUR FAVORITE CANDY STICK IN IT .mp3", 3)));
  for (Sprite* box : stickBoxes) box->run(itemGrows(wait));
  scene.pointAt(kTakeStick, 2);
}

void StickChoice::ExitToolPanel(float wait) {
  toolPanel.run(panelSinks(wait));
  for (Sprite* box : stickBoxes) {
    // A box that still bounces would end at full size.
    box->stopActions();
    box->run(itemShrinks(wait));
  }
}

void StickChoice::onTouchesBegan() {
  // With both sticks in, heldStick() would ask for heldSticks.at(2), which is out of range. As
  // nothing can be picked any more, selectedTool stays 0 and the other touch handlers stop before
  // they reach it.
  if (sticksPlaced == kCandies) return;
  for (int i = 0; i < kChoices && selectedTool == 0; ++i) {
    if (stickBoxes[i]->holds(scene.touchPoint) && !stickBoxes[i]->busy()) pick(i + 1);
  }
}

void StickChoice::onTouchesMoved() {
  if (selectedTool == 0) return;
  heldStick().setPosition(scene.touchPoint);
  drop(Finger::Moving);
}

void StickChoice::onTouchesEnded() {
  if (selectedTool != 0 && !drop(Finger::Lifted)) sendBack();
}

void StickChoice::pick(int stick) {
  selectedTool = stick;
  scene.arrowHint().HideHint();
  scene.stopActions();
  for (int place = 0; place < kCandies; ++place) {
    // Arrows point only at fruits without a stick. The left fruit still accepts a swap, but no
    // arrow says so.
    if (!stickInFruit(place)) scene.hint(place).ShowArrowHint(kPlaces[place].arrow);
  }
  scene.tapSound();
  FxEffects::BouncingJelly(*stickBoxes[stick - 1], 0.1f, 0);

  Sprite& copy = heldStick();
  // This sprite may have been used before, in a swap or a stick that was sent back, so its
  // actions, picture, place, scale and z are all set afresh.
  copy.stopActions();
  copy.setPicture(stickPicture(stick));
  copy.setPosition(scene.touchPoint);
  copy.setScale(1);
  copy.setZ(10);
}

bool StickChoice::drop(Finger finger) {
  for (int place = 0; place < kCandies; ++place) {
    // The left fruit is always open, which is what allows a swap; the right one takes a single
    // stick.
    const bool open = place == 0 || !stickInFruit(place);
    if (open && aimAt(place, choices).zone[finger].holds(scene.touchPoint)) {
      pushIn(place, finger);
      return true;
    }
  }
  return false;
}

void StickChoice::pushIn(int place, Finger finger) {
  // Must be read before the next line writes the new stick into the same array, or every drop
  // would look like a swap.
  const bool swaps = stickInFruit(place);
  const int stick = choices.selectedSticks[place] = std::exchange(selectedTool, 0);
  scene.hideAllHints();
  const Vec2 burst = kPlaces[place].burst[finger];
  finger == Finger::Moving ? sparkleAfter(scene, 0.5f, burst) : sparkle(scene, burst);
  audio().play(kPutSound);

  // The plum's stick is not seen again until the dipping.
  const bool staysInView = !swaps && choices.selectedFruits[place] != kPlum;
  const Aim& aim = aimAt(place, choices);
  FxEffects::BouncingJelly_Square(heldStick(), 0.2f, 0);
  // z 1 puts the stick between the fruit layers at z 0 and z 2, so it seems to go inside. It
  // changes at entry, while the stick is still above the fruit. In a swap the sprite is parked at
  // the end, as the first stick takes over its picture.
  heldStick().run(sequence(moveTo(0.2f, aim.entry), FxZorderLocal::create(1), moveTo(0.2f, aim.end),
                           staysInView ? delay(0) : parkSelf()));
  if (swaps) {
    swapFirstStick(stick);
  } else {
    // Comes after the last use of heldStick() above, which would otherwise mean the next sprite.
    ++sticksPlaced;
  }

  if (sticksPlaced < kCandies) return scene.lockTouch(0.3f);
  scene.lockTouch(0.7f);
  ExitToolPanel(0.2f);
  chosen();
}

// A swap is possible only while one stick is in, and that one is in the left fruit, so the stick
// to change is the first of heldSticks. It is out of sight for 0.2 s, until the carried stick has
// reached the entry.
void StickChoice::swapFirstStick(int stick) {
  heldSticks.front()->setPicture(stickPicture(stick));
  heldSticks.front()->run(sequence(hideSelf(), delay(0.2f), showSelf()));
}

void StickChoice::sendBack() {
  const int index = std::exchange(selectedTool, 0) - 1;
  scene.hideAllHints();
  // Once a stick is in she knows the way, so the arrow to the boxes is not shown again.
  if (sticksPlaced == 0) scene.pointAt(kTakeStick);
  Sprite& box = *stickBoxes[index];
  // A release in mid-hop would leave the box hanging, a little higher each time.
  box.setY(kFirstBox.y);
  scene.releaseTool(box, heldStick(), box.position(), 0.2f);
}

}  // namespace tortelane::fruit_candy
