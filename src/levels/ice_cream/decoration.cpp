/*
 * Joins the carousel to the cone. A tapped topping flies for kFlight seconds, and a timer of the
 * same length lands it, so the target changes as the copy arrives. The tabs are off in between.
 */
#include "levels/ice_cream/decoration.h"

#include <utility>

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr int kLayerZ = 1000;
constexpr Arrow kTakeSauce{{206, 360}};
constexpr int kSauces = 0;
constexpr float kFlight = 0.5f;

constexpr std::string_view kInvitations[] = {"TIME TO GARBNISH THE ICE CREAM .mp3",
                                             "TIME TO DO SOME TOPPINGS .mp3"};
constexpr std::string_view kSparkles[kCategories] = {"sparkle 1.mp3", "Sparkle 2.mp3",
                                                     "Sparkle 3.mp3"};

}  // namespace

Decoration::Decoration(Stall& stall, Callback decorated)
    : Stage(stall, std::move(decorated)),
      decorationLayer(addFoldedLayer(stall, kLayerZ)),
      cone(decorationLayer),
      carousel(decorationLayer, [this](Topping topping, Vec2 from) { choose(topping, from); }) {}

void Decoration::growIn() {
  stall.StartSound(dice().oneOf(kInvitations), 0.8f);
  decorationLayer.run(sequence(delay(0.8f), ease(bounceOut, scaleTo(0.1f, 1))));
  pointAtSoon(kTakeSauce, 2, [this] { return !sauceChosen; });
}

void Decoration::choose(Topping topping, Vec2 from) {
  if (topping.category == kSauces) {
    sauceChosen = true;
    stall.arrowHint().HideHint();
  }
  // This locks the tabs alone; the arrows and the items still answer during the flight.
  carousel.DisabledBottomPanel();
  cone.fly(topping, from, kFlight);
  stall.timers().once("ChangeTexture", kFlight, [this, topping] { ChangeTexture(topping); });
}

void Decoration::ChangeTexture(Topping topping) {
  carousel.EnabledBottomPanel();
  cone.land(topping);
  // land() must come first, because it marks the category that complete() looks at. Later toppings
  // find the cone complete as well, and the exchange lets done() through just the first time.
  if (cone.complete() && !std::exchange(isDone, true)) done();
  stall.Appreciation();
  audio().play(kSparkles[topping.category]);
}

}  // namespace tortelane::ice_cream
