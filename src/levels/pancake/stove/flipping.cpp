/*
 * Leads the child through the pancakes one at a time, driven by a single named timer. When the
 * timer runs out, panCackeFlip_Prog() moves due to the next pancake and shows the arrow and the
 * bar there. A tap on that pancake calls flip(), which sets the timer again, until due has passed
 * the last pancake and the kitchen goes on.
 */
#include "levels/pancake/stove/flipping.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kFlipBar{"pancake_flipBar_Bar.png", kParked, 50};
constexpr Arrow kAtFirstPancake{{342, 621}};

constexpr std::string_view kNextFlipTimer = "panCackeFlip_Prog";
constexpr float kFlipTime = 2.1f;

/// It only swings: any moment is a good one to flip.
void addPointer(Sprite& bar) {
  const float y = bar.height() / 2;
  // On a bar 220 wide the pointer starts at the right end, then swings between 27.5 and 200.
  bar.addSprite({"pancake_flipBar_Point.png", {bar.width(), y}})
      .run(forever(sequence(moveTo(1, {bar.width() / 8, y}), moveTo(1, {bar.width() / 1.1f, y}))));
}

Action somersault() { return together(jumpBy(1, {0, 0}, 30), orbit(0.5f, 180)); }

}  // namespace

Flipping::Flipping(Kitchen& kitchen, Pan& pan)
    : Step(kitchen, kAtFirstPancake), pan(pan), flipBar(addSprite(kFlipBar)) {
  addPointer(flipBar);
}

void Flipping::begin(float hintAfter) {
  Step::begin(hintAfter);
  scene.timers().once(kNextFlipTimer, hintAfter, [this] { panCackeFlip_Prog(); });
}

void Flipping::onTouchesBegan() {
  // During a flip due still names the same pancake, and the flipper being out turns a second tap
  // away.
  if (!due || !pan.flipper.parked()) return;
  const Pan::Pancake& pancake = pan.pancakes[*due];
  if (pancake.cooked.holds(scene.touchPoint)) flip(pancake);
}

void Flipping::panCackeFlip_Prog() {
  due = due ? *due + 1 : 0;
  // Indices end at kPancakes - 1, so this has to be checked before due is used as one.
  if (due == Pan::kPancakes) return kitchen.nextStep(0);

  const Pan::Pancake& pancake = pan.pancakes[*due];
  kitchen.praiseAfter(0);
  scene.arrowHint().ShowArrowHint(pancake.arrowPosition(), 0, 0.1f, BobUp);
  flipBar.setPosition(pancake.barPosition());
}

void Flipping::flip(const Pan::Pancake& pancake) {
  TapSound();
  scene.arrowHint().HideArrowHint();
  flipBar.park();
  kitchen.prompts.maybeSay(kPourPrompt);

  pan.flipper.run(sequence(place(pancake.position() + Vec2{Pan::kFlipperReach, 0}),
                           Pan::slideUnder(pancake, Pan::kFlipperReach), Pan::dip(),
                           Pan::withdraw(), parkSelf(), FxZorderChange::create(Pan::kFlipperZ)));
  // Both sides turn together after a second, and the raw one fades in on top of the turn. They are
  // done at 2 seconds, just before kFlipTime.
  pancake.cooked.run(sequence(delay(1), somersault()));
  pancake.raw.run(sequence(delay(1), together(somersault(), fadeIn(1))));
  scene.toolBurst(pancake.position(), kFlipTime);
  // The reference is to the pan's own pancake, so it still holds when the timer fires.
  scene.timers().once(kNextFlipTimer, kFlipTime, [this, &pancake] {
    pan.panCacke_Prog(pancake);
    panCackeFlip_Prog();
  });
}

}  // namespace tortelane::pancake
