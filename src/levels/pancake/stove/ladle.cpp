/*
 * Fills the pan's slots with batter, one drag for each. follow() looks for an empty slot under the
 * spoon's lip and calls pour(), which ends the drag, plays the pouring and sets a timer for
 * cook(). The poured bits tell which slots are full, and their count picks the load to use. After
 * cook() the child is pointed back to the spoon, or the step ends if all slots are full.
 */
#include "levels/pancake/stove/ladle.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kBowl{
    .picture = "chokolate_plate_Back.png", .at = {858, 431}, .z = 1, .scale = 0.85f};
constexpr SpriteLayout kSpoon{"chokolate_Spoon.png", {891, 484}, 10};
constexpr SpriteLayout kLoad{
    .picture = "chokolate_Spoon_Use.png", .at = {44, 53}, .z = 10, .opacity = 0};
constexpr SpriteLayout kCover{
    .picture = "upar_part_Spoon_Cover.png", .at = {861, 433}, .z = 15, .scale = 0.85f};

constexpr Arrow kAtSpoon{{857, 590}, 314, BobUpLeft};
constexpr Vec2 kFollowOffset{-40, -70};
constexpr Rect kLip{-10, -55, 20, 30};
constexpr Rect kSlotTarget{0, 0, 20, 20};
constexpr Vec2 kAboveSlot{60, 140};

}  // namespace

Ladle::Ladle(Kitchen& kitchen, Pan& pan)
    : DragStep(kitchen, kAtSpoon), pan(pan), spoon(addSprite(kSpoon)), cover(addSprite(kCover)) {
  addSprite(kBowl);
  while (loads.size() < Pan::kPancakes) loads.push_back(&spoon.addSprite(kLoad));
  // The loads lie on top of each other on the spoon, and just one is to be seen at a time.
  loads.front()->setOpacity(255);
}

bool Ladle::canPick() const {
  return spoon.holds(scene.touchPoint) && !spoon.busy() && !pan.cooking();
}

void Ladle::pick() {
  for (std::size_t slot = 0; slot < Pan::kPancakes; ++slot) {
    if (!poured[slot]) kitchen.slotHint(slot).ShowArrowHint({pan.pancakes[slot].position()});
  }
  kitchen.prompts.maybeSay(kPourPrompt);
  spoon.setZ(20);
  spoon.setPosition(scene.touchPoint + kFollowOffset);
  cover.hide();
}

void Ladle::follow() {
  spoon.setPosition(scene.touchPoint + kFollowOffset);
  // With the finger at (300, 600) the spoon stands at (260, 530), and its lip covers 250 to 270
  // across and 475 to 505 up.
  const Rect lip = spoon.position() + kLip;
  for (std::size_t slot = 0; slot < Pan::kPancakes; ++slot) {
    if (!poured[slot] && lip.meets(pan.pancakes[slot].position() + kSlotTarget)) return pour(slot);
  }
}

void Ladle::release() {
  returnSpoon(0);
  pointHome(0.3f);
}

void Ladle::pour(std::size_t slot) {
  letGo();
  const Pan::Pancake& pancake = pan.pancakes[slot];
  spoon.run(moveTo(0.4f, pancake.position() + kAboveSlot));
  // Loads go by the number of pours, not by slot: if slot 2 is filled first, loads[0] is still the
  // one that falls. The count must be read before the slot is marked.
  loads[poured.count()]->run(sequence(delay(0.4f), dribble(1, {-15, -70}, 0.4f)));
  for (Sprite* side : {&pancake.cooked, &pancake.raw}) {
    side->run(sequence(delay(0.7f), together(fadeIn(1), scaleTo(1, 1))));
  }
  poured.set(slot);
  // The next load shows at 2 seconds, as the spoon gets home. After the last pour the count equals
  // the size of loads, so there is none to index.
  if (!poured.all()) loads[poured.count()]->run(sequence(delay(2), fadeIn(0)));
  returnSpoon(1.8f);
  scene.timers().once("panCacke_Prog", 1.95f, [this, &pancake] { cook(pancake); });
}

void Ladle::cook(const Pan::Pancake& pancake) {
  pan.panCacke_Prog(pancake);
  scene.arrowHint().HideArrowHint();
  kitchen.reward(pancake.position(), Pan::kCookedAfter);
  if (poured.all()) return kitchen.nextStep(Pan::kCookedAfter);
  pointHome(2.6f);
}

void Ladle::returnSpoon(float wait) {
  spoon.setZ(kSpoon.z);
  spoon.run(sequence(delay(wait), moveTo(0.2f, kSpoon.at)));
  cover.run(showAfter(wait + 0.15f));
}

}  // namespace tortelane::pancake
