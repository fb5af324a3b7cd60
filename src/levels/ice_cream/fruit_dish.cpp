/*
 * Swings the dish of the chosen flavour into view, follows the finger with it, and drops it into
 * the glass as soon as it reaches kGlassZone, without waiting for the finger to lift. DishEntry
 * has to run before touches arrive, because it sets fullDish, which the touch handlers use.
 */
#include "levels/ice_cream/fruit_dish.h"

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr SpriteLayout kEmptyDish{
    .picture = "Fruit_dish.png", .at = {149.48f, 553.59f}, .opacity = 0};
constexpr SpriteLayout kFullDishes[kFlavourCount] = {
    {.picture = "Fruit_Full_Dish_1.png", .at = {156.45f, 561.61f}, .opacity = 0},
    {.picture = "Fruit_Full_Dish_2.png", .at = {152.56f, 556.59f}, .opacity = 0},
    {.picture = "Fruit_Full_Dish_3.png", .at = {156.45f, 561.61f}, .opacity = 0},
};
constexpr Vec2 kAcrossCounter{400, 0};
constexpr Vec2 kAway{50, 0};

constexpr Arrow kTakeDish{{543, 651}};
constexpr Vec2 kRing{356, 554};
constexpr Rect kGlassZone{300.11f, 550.55f, 150, 250};
constexpr Vec2 kOverGlass{371.11f, 608.55f};
constexpr Vec2 kInMilk{359.28f, 530.64f};
constexpr Vec2 kSplash{354.25f, 515.70f};
constexpr int kSplashZ = 100;

}  // namespace

FruitDish::FruitDish(Stall& stall, Callback dropped)
    : Stage(stall, std::move(dropped)),
      emptyDish(addSprite(kEmptyDish)),
      milkSplash(addEmitter(stall, "milkSplash.plist", kSplash, kSplashZ)) {
  for (const SpriteLayout& dish : kFullDishes) fullDishes.push_back(&addSprite(dish));
}

void FruitDish::DishEntry(Flavour flavour) {
  fullDish = fullDishes[indexOf(flavour)];
  for (Sprite* dish : {&emptyDish, fullDish}) {
    // The dishes are laid out one swing short of their place: 149.48 + 400 puts the empty one at
    // 549.48.
    dish->run(together(fadeIn(0.1f), swingBy(0.3f, kAcrossCounter)));
  }
  pointAtDishSoon();
}

void FruitDish::onTouchesBegan() {
  // While it swings in or flies back the dish is busy and can't be taken, so dragHome is its
  // resting place and not a point on the way.
  if (isDragging || fullDish->busy() || !fullDish->holds(stall.touchPoint)) return;
  startDrag(kRing);
  dragHome = fullDish->position();
}

void FruitDish::onTouchesMoved() {
  if (!isDragging) return;
  fullDish->setPosition(dragPoint());
  if (kGlassZone.holds(dragPoint())) dropIntoMilk();
}

void FruitDish::onTouchesEnded() {
  if (!isDragging) return;
  isDragging = false;
  fullDish->run(moveTo(0.3f, dragHome));
  pointAtDishSoon();
}

void FruitDish::pointAtDishSoon() {
  pointAtSoon(kTakeDish, 1, [this] { return !inMilk; });
}

void FruitDish::dropIntoMilk() {
  finishDrag();
  inMilk = true;
  fullDish->setPosition(kOverGlass);
  fullDish->run(together(scaleTo(0.3f, 0), moveTo(0.3f, kInMilk),
                         FxSoundAction::create("fruit put in glass.mp3", 0.3f)));
  stall.timers().once("ResetMilkSplashParticle", 0.3f, [this] { milkSplash.restart(); });
  // The callback below runs at once, and the scene sends the glass away 1.3 s later. The dish
  // leaves at 1 s and needs 0.3 s, so it is gone by then.
  stall.timers().once("DishExit", 1, [this] { DishExit(); });
  done();
}

void FruitDish::DishExit() {
  emptyDish.run(together(exitSound(0.2f), swingOut(0.3f, kAway)));
  fullDish->run(together(fadeOut(0.1f), swingBy(0.3f, kAcrossCounter)));
}

}  // namespace tortelane::ice_cream
