/*
 * Takes the two fruits through the syrup one at a time, with fruitsDipped as the index of the
 * fruit in play. A touch that begins in the bowl moves the state on from Untouched, and each later
 * move inside the bowl goes to stir(), which thickens the sugar coat a little. When the coat is
 * full, jumpOut() sends the fruit to its tray place and calls in the next one, or reports the end
 * through the dipped callback. The fruits are built here from the child's choices and stay
 * readable as candyFruits for the part that follows.
 */
#include "levels/fruit_candy/dipping.h"

#include <utility>

namespace tortelane::fruit_candy {
namespace {

constexpr Vec2 kBowl{191, 391};
constexpr SpriteLayout kBowlBack{.picture = "Ph3_p3_Bowl-Back.png", .at = kBowl, .scale = 1.2f};
constexpr SpriteLayout kBowlFront{
    .picture = "Ph3_p3_Bowl-Front.png", .at = kBowl, .z = 4, .scale = 1.2f};
constexpr std::string_view kSyrupInBowl = "Ph3_p3_Color-Water_{}.png";
constexpr std::string_view kSyrupSurface = "Ph3_p3_Color-Water-Upper-Part_{}.png";
constexpr Vec2 kSyrup{195, 388};
constexpr Scale kSyrupScale{0.88f, 1.1f};
constexpr Vec2 kDipTarget{181, 450};

constexpr Rect kDipBox{120, 290, 120, 280};
constexpr Rect kStirBox{130, 290, 120, 280};
// From 0 the coat needs 85 moves, as 85 * 3 is exactly 255. The test for a full coat in stir() is
// for equality, so a new step should divide 255 as well.
constexpr int kCoatPerMove = 3;

constexpr Vec2 kTrayPlaces[kCandies] = {{744, 438}, {551, 452}};
constexpr Vec2 kBursts[kCandies] = {{854, 296}, {590, 296}};
constexpr Vec2 kStirFrom{128, 486};
constexpr Vec2 kStirTo{288, 486};
constexpr Arrow kStirAgain{{266, 557}, 35, BobUpRight};

Action hopTo(Vec2 place, float soundSeconds) {
  return sequence(jumpTo(0.5f, place, 200), FxSoundAction::create(kPutSound, soundSeconds));
}

}  // namespace

Dipping::Dipping(LevelSceneFrame& scene, const Choices& choices, Callback dipped)
    : KitchenStep(scene), candyFruits(Create_Fruits(scene, choices)), dipped(std::move(dipped)) {
  addBowl(choices.flavourColour);
  for (const CandyFruit& candy : candyFruits) {
    own(candy.fruit);
    for (Sprite* drip : candy.plateDrops) own(*drip);
  }
  dippingFruit().fruit.run(sequence(hopTo(kDipTarget, 0.3f),
                                    FxSoundAction::create("DIPP THE FRUITS IN IT .mp3", 1.55f)));
  hintSoon();
}

Candies Dipping::Create_Fruits(Node& scene, const Choices& choices) {
  return {CandyFruit(scene, choices, 0), CandyFruit(scene, choices, 1)};
}

void Dipping::addBowl(int colour) {
  addSprite(kBowlBack);
  addSprite(kBowlFront);
  // A fruit, at z 2, lies between the syrup's body and its surface.
  for (const auto& [pictures, z] : {std::pair{kSyrupInBowl, 1}, std::pair{kSyrupSurface, 3}}) {
    addSprite({.picture = numbered(pictures, colour), .at = kSyrup, .z = z, .scale = kSyrupScale});
  }
}

void Dipping::onTouchesBegan() {
  // Once both fruits are out the state must stay Untouched. Otherwise a move would reach stir()
  // and ask for candyFruits.at(2), which is out of range.
  if (fruitsDipped == kCandies || !kDipBox.holds(scene.touchPoint)) return;
  scene.arrowHint().HideHint();
  if (state == State::Untouched) state = State::Resting;
}

void Dipping::onTouchesMoved() {
  if (state != State::Untouched && kStirBox.holds(scene.touchPoint)) stir();
}

void Dipping::onTouchesEnded() { stopStirring(); }

void Dipping::hintSoon() {
  // The second fruit gets a plain arrow, while the first gets a hint that sweeps from kStirFrom to
  // kStirTo to show the movement.
  if (fruitsDipped > 0) return scene.pointAt(kStirAgain, 2);
  scene.after(2, [this] { scene.arrowHint().OneWayHintAnimation(0, kStirFrom, kStirTo, -1, 2); });
}

void Dipping::stir() {
  const CandyFruit& candy = dippingFruit();
  scene.arrowHint().HideHint();
  // Drops a hint that is still waiting for its two seconds, so that it does not appear while she
  // stirs.
  scene.stopActions();
  if (stirSoundId == 0) stirSoundId = audio().loop("ph3_FRUIT_STIR.mp3");

  candy.fruit.setX(scene.touchPoint.x);
  // A fruit still hopping in is busy, so it gets no wobble and the state stays Resting. A fruit
  // that already wobbles is busy too, so the wobble is not started twice.
  if (!candy.fruit.busy()) {
    state = State::Wobbling;
    candy.fruit.run(forever(sequence(rotateTo(0.2f, 5), rotateTo(0.4f, -5), rotateTo(0.2f, 0))));
  }
  candy.sugarCoat.setOpacity(candy.sugarCoat.opacity() + kCoatPerMove);
  if (candy.sugarCoat.opacity() == 255) jumpOut();
}

void Dipping::stopStirring() {
  // The id goes back to 0 so that the next stir() starts the loop again.
  audio().stop(std::exchange(stirSoundId, 0));
  // Only the wobble ends: a fruit on its way into the bowl must get there.
  if (state != State::Wobbling) return;
  state = State::Resting;
  dippingFruit().fruit.stopActions();
}

void Dipping::jumpOut() {
  stopStirring();
  const CandyFruit& candy = dippingFruit();
  // stopStirring() leaves the actions alone unless the fruit wobbles, so a hop into the bowl could
  // still be running here and would fight the hop out.
  candy.fruit.stopActions();
  // The wobble can be cut off at any angle up to 5 degrees.
  candy.fruit.setRotation(0);
  candy.fruit.run(hopTo(kTrayPlaces[fruitsDipped], 1));
  sparkleAfter(scene, 0.5f, kBursts[fruitsDipped]);
  candy.fruitLayer3.show();
  // The drips appear one after another, at 0.5 s, 0.6 s and so on, the first just as the hop of
  // 0.5 s lands.
  for (float wait = 0.5f; Sprite * drip : candy.plateDrops) {
    drip->run(sequence(delay(wait), fadeIn(0.2f)));
    wait += 0.1f;
  }

  // The next fruit needs a new touch of its own. The count goes up only after the lines above have
  // used it as the index of the leaving fruit, and dippingFruit() below then means the next one.
  state = State::Untouched;
  if (++fruitsDipped == kCandies) return dipped();
  dippingFruit().fruit.run(sequence(delay(0.8f), hopTo(kDipTarget, 1)));
  hintSoon();
}

}  // namespace tortelane::fruit_candy
