/*
 * Shuffles three gift boxes and lets one be opened. A box keeps its number and its place in boxes,
 * while swaps exchange the entries of homes, so the same index always gives a box and its current
 * place. Touches have no effect until settleBoxes sets mayPick, and unwrap clears it again. The
 * prize is drawn in the constructor, so the box picked doesn't affect it.
 */
#include "menus/unused/present_popup.h"

namespace tortelane {
namespace {

constexpr Vec2 kBoxHomes[] = {{262, 330}, {512, 330}, {762, 330}};
constexpr int kBoxes = std::ssize(kBoxHomes);
constexpr int kPrizes = 6;
constexpr int kSwaps = 6;

}  // namespace

PresentPopup::PresentPopup()
    : homes(std::begin(kBoxHomes), std::end(kBoxHomes)),
      light(addSprite({"PrePlight.png", kParked, 2})),
      prize(addSprite({numbered("PrePItem{}.png", dice().from(1, kPrizes)), kParked, 3})),
      openBox(addSprite({"PrePGift1_3.png", kParked, 1})) {
  announceScreen("Wistabel : PresentPopup");
  ++globals.whichLevel;
  globals.is_Level_got_Price = true;

  addSprite({"Complete_PopupBg.png", kCentre});
  addSprite({"common_popup.png", kCentre});
  addSprite({"PrePtext.png", {513, 547}});
  for (int number = 1; const Vec2 home : homes) {
    Sprite& box = addSprite({numbered("PrePGift{}_1.png", number++), home});
    box.run(forever(sequence(scaleTo(0.7f, 1.1f), scaleTo(0.2f, 1))));
    boxes.push_back(&box);
  }
  touchListener.swallows = true;
  fitWideScreen(*this);
  timers().once("PlayGiftEffect", 1, [this] { PlayGiftEffect(); });
}

void PresentPopup::PlayGiftEffect() {
  // Each swap's jump takes 0.5 s of its 0.6 s turn, so a box has landed before it may be sent off
  // again. Six turns take 3.6 s.
  run(sequence(repeat(kSwaps, sequence(call([this] { swapTwoBoxes(); }), delay(0.6f))),
               call([this] { settleBoxes(); })));
}

void PresentPopup::swapTwoBoxes() {
  audio().play("box move.mp3");
  const int over = dice().below(kBoxes);
  // Adding 1 or 2 modulo 3 can't give the same box: from box 2 it gives 0 or 1.
  const int under = (over + dice().from(1, kBoxes - 1)) % kBoxes;
  std::swap(homes[over], homes[under]);
  boxes[over]->run(jumpTo(0.5f, homes[over], 100));
  boxes[under]->run(jumpTo(0.5f, homes[under], -100));
}

void PresentPopup::settleBoxes() {
  for (int i = 0; i < kBoxes; ++i) {
    // Stops the endless pulse, which could leave a box at any size, and then fixes scale and place
    // exactly.
    boxes[i]->stopActions();
    boxes[i]->setScale(1);
    boxes[i]->setPosition(homes[i]);
  }
  mayPick = true;
}

bool PresentPopup::onTouchesBegan() {
  for (int number = 1; number <= kBoxes; ++number) {
    // Checked for every box, because unwrap clears mayPick and so keeps the same touch from
    // opening another.
    if (mayPick && boxes[number - 1]->holds(touchPoint)) unwrap(number);
  }
  return true;
}

void PresentPopup::unwrap(int number) {
  TapSound();
  mayPick = false;
  Sprite& box = *boxes[number - 1];
  Action open = sequence(delay(0.1f), FxImageChange::create(numbered("PrePGift{}_2.png", number)),
                         call([&box, this] { revealPrize(box); }));
  box.run(sequence(repeat(2, scaleThrough(0.25f, {{0.9f, 1.2f}, {1.2f, 0.9f}})),
                   together(scaleThrough(0.2f, {{1, 1.3f}, 1}), std::move(open)),
                   call([&box, this] { openBox.setPosition(box.position()); }), parkSelf()));
  // Set at once, while openBox is still parked out of the way; the sequence above brings it in
  // later, as the picked box leaves.
  openBox.setPicture(numbered("PrePGift{}_3.png", number));
}

void PresentPopup::revealPrize(const Sprite& opened) {
  for (Sprite* box : boxes) {
    if (box != &opened) box->run(fadeOut(0.5f));
  }
  for (Sprite* flying : {&light, &prize}) {
    flying->setPosition(opened.position());
    flying->run(jumpTo(2, kCentre, 200));
  }
  AddParticle(prize, "ToolApplyParticle.plist", prize.size().centre(), false, true, 0);
  // The empty box has faded by 2 s, just as the prize lands in the centre.
  openBox.run(sequence(delay(1.8f), fadeOut(0.2f)));
  run(sequence(delay(1.8f + 1.5f), adThenLevelMap()));
}

}  // namespace tortelane
