/*
 * Runs the bowl step as a chain: when the flour, sugar or water reaches the bowl, its handler
 * locks touch, plays the pouring and slides the next tool in from the wings, while the mixer comes
 * once the egg is cracked. Touches go to the DragToTarget tools, which keep their own state, and
 * then to the egg or the mixer once that is in place, counted by eggTaps and stirCount. A tool
 * whose turn has not come is simply out at x = 1500, so the order of the recipe rests on
 * bringIn(). The fifth stir ends the step by calling mixed().
 */
#include "levels/common/batter/batter_bowl.h"

#include <cmath>

#include "levels/common/batter/sugar_stream.h"

namespace tortelane {
namespace {

using enum DragToTarget::State;

constexpr float kWings = 1500;  // The x at which tools wait for their turn.
constexpr Vec2 kOverBowl{511, 541};
constexpr Vec2 kPouringPlace{600, 548};
constexpr Vec2 kBurst{475, 326};

constexpr SpriteLayout kBowlShadow{"ph1_p1_Bowl-Shadow.png", {502, 346}};
constexpr SpriteLayout kBowlBack{"ph1_p1_Bowl-Back.png", {464, 361}};
constexpr SpriteLayout kBowlFront{"ph1_p1_Bowl-Front.png", {464, 361}, 1};
constexpr SpriteLayout kBatter{
    .picture = "ph1_p1_Flour-in-Bowl.png", .at = {451, 403}, .opacity = 0};
constexpr SpriteLayout kBatterMix{.picture = "ph1_p1_Flour-and-Sugar-Mixure-After-adding-Egg.png",
                                  .at = {449, 381},
                                  .opacity = 0};
constexpr SpriteLayout kPouringFlour{.picture = "ph1_p1_Flour-Packet-On-Table.png",
                                     .at = kPouringPlace,
                                     .rotation = -35,
                                     .visible = false};
constexpr SpriteLayout kPouringSugar{
    .picture = "Ph3_p2_Sugar-packet-on-Hand.png", .at = kPouringPlace, .visible = false};
constexpr SpriteLayout kFlourFlow{"ph1_p1_Flour-Flow-1.png", kParked, 3};
constexpr SpriteLayout kWaterStream{"ph1_p1__0000_01_00073.png", {kWings, 400}};

// At 0.25 s each, these ten frames last 2.5 s, which is also how long the tipped packet shows and
// the batter takes to fade in.
constexpr int kFlourFrames[] = {1, 2, 3, 4, 5, 5, 5, 4, 5, 5};
constexpr Vec2 kSugarGrains[] = {{477, 570}, {468, 562}, {459, 547}, {457, 530},
                                 {449, 521}, {443, 500}, {436, 487}, {436, 465},
                                 {432, 446}, {428, 427}, {430, 403}, {427, 376}};

constexpr std::string_view kEggSteps = "ph1_p1_Egg-brk-step-{}.png";
constexpr int kTapsToCrack = 2;
constexpr int kStirs = 5;
// Measured sideways from where the touch began, in either direction.
constexpr float kLeastStir = 10;

}  // namespace

// Members are built in the order of their declarations in the header, and building one adds its
// sprite to the scene, so moving a field there changes that order too. The batter must come before
// the yolk, which is its child. Of the five tools only the flour packet starts at its home.
BatterBowl::BatterBowl(LevelSceneFrame& scene, const Recipe& recipe, Callback mixed)
    : KitchenStep(scene),
      recipe(recipe),
      mixed(std::move(mixed)),
      bowlShadow(addSprite(kBowlShadow)),
      bowlBack(addSprite(kBowlBack)),
      batter(addSprite(kBatter)),
      eggYolk(batter.addSprite({.picture = "ph1_p1_Egg-Yolk.png",
                                .at = batter.size().centre(),
                                .scale = 0.8f,
                                .visible = false})),
      mixer(scene, recipe.mixer,
            addTool(recipe.mixer, {.at = {kWings, 315}, .anchor = {0.45f, 0.8f}})),
      bowlFront(addSprite(kBowlFront)),
      flourPacket(scene, recipe.flour, addTool(recipe.flour, {.at = recipe.flour.home})),
      pouringFlour(addSprite(kPouringFlour)),
      flourFlow(addSprite(kFlourFlow)),
      sugarPacket(scene, recipe.sugar, addTool(recipe.sugar, {.at = {kWings, 308}})),
      pouringSugar(addSprite(kPouringSugar)),
      waterJug(scene, recipe.jug, addTool(recipe.jug, {.at = {kWings, 347}, .mirrored = true})),
      waterStream(addSprite(kWaterStream)),
      egg(scene, recipe.egg, addTool(recipe.egg, {.at = {kWings, 310}})) {
  scene.fun_scal_in_out(flourPacket.sprite);
  // The condition keeps the arrow from pointing at an empty place when the packet has been picked
  // up before the wait is over.
  scene.pointAtIf(flourPacket.tool.arrowAtHome, recipe.firstArrowAfter,
                  [this] { return flourPacket.state() == AtHome; });
}

Sprite& BatterBowl::addTool(const DragToTarget::Tool& tool, SpriteLayout layout) {
  // Whatever picture the layout has is replaced by the tool's resting one, the same that release()
  // puts back after a miss.
  layout.picture = tool.picture;
  return addSprite(layout);
}

void BatterBowl::onTouchesBegan() {
  for (DragToTarget* tool : tools()) {
    // The first tool to accept the touch ends the search, so one touch picks up one tool at most.
    if (tool->pick()) return;
  }
  // Used means that the egg has reached the bowl; until then a touch on it is a matter for pick().
  const bool uncracked = egg.state() == Used && eggTaps < kTapsToCrack;
  if (uncracked && egg.sprite.holds(scene.touchPoint) && !egg.sprite.busy()) crackEgg();
}

void BatterBowl::onTouchesMoved() {
  // follow() is true just once for a tool, on the move that brings it to its target, so none of
  // these handlers can start twice.
  if (flourPacket.follow()) return pourFlour();
  if (sugarPacket.follow()) return pourSugar();
  if (waterJug.follow()) return pourWater();
  if (egg.follow()) return setEggOnBowl();
  if (mixer.follow()) return setMixerInBowl();

  const bool unmixed = mixer.state() == Used && stirCount < kStirs;
  if (unmixed && mixer.sprite.holds(scene.touchPoint) && !mixer.sprite.busy()) {
    scene.arrowHint().HideHint();
    // With a touch that began at x = 470, the mixer stirs at 481 but not yet at 480. The start
    // point is not reset here, so one long drag can stir again as soon as the mixer is no longer
    // busy.
    if (std::abs(scene.touchPoint.x - scene.touchStartPoint.x) > kLeastStir) stir();
  }
}

void BatterBowl::onTouchesEnded() {
  // Does nothing for a tool that is not being dragged, so all five can be told.
  for (DragToTarget* tool : tools()) tool->release();
}

// Callers start the attention pulse on the tool beforehand. The slide is then a second action, and
// pick() refuses the tool until it has arrived. For the sugar, 4.1 + 0.5 = 4.6 s is the moment of
// arrival, of the arrow and of the end of the touch lock.
void BatterBowl::bringIn(DragToTarget& next, float after, float arrowAfter) {
  next.sprite.run(sequence(delay(after), moveTo(0.5f, next.tool.home)));
  scene.pointAt(next.tool.arrowAtHome, arrowAfter);
}

void BatterBowl::pourFlour() {
  scene.lockTouch(4.6f);
  audio().play("ph1_new_powder pour (new).mp3");
  Flour_Animation();

  Sprite& packet = flourPacket.sprite;
  // The packet is out of sight while pouringFlour stands in for it. At 2.5 s the two change
  // places, and the packet is gone at 2.5 + 0.7 + 0.5 = 3.7 s, before the sugar sets out at 4.1 s.
  packet.park();
  packet.run(sequence(delay(3), FxImageChange::create(recipe.flour.picture)));
  packet.run(sequence(delay(2.5f), place(kOverBowl), moveTo(0.7f, recipe.flourSetDown),
                      moveTo(0.5f, {kWings, 283})));

  scene.fun_scal_in_out(sugarPacket.sprite);
  bringIn(sugarPacket, 4.1f, 4.6f);
  scene.toolBurst(kBurst, 3.3f);
}

void BatterBowl::Flour_Animation() {
  std::vector<std::string> frames;
  for (const int frame : kFlourFrames) {
    frames.push_back(numbered("ph1_p1_Flour-Flow-{}.png", frame));
  }
  flourFlow.setPosition({463, 458});
  flourFlow.run(sequence(animate(frames, 0.25f), parkSelf()));
  pouringFlour.show();
  pouringFlour.run(sequence(delay(2.5f), parkSelf()));
  batter.run(fadeIn(2.5f));
}

void BatterBowl::pourSugar() {
  scene.lockTouch(5.3f);
  Sugar_Animation();

  Sprite& packet = sugarPacket.sprite;
  const Vec2 home = recipe.sugar.home;
  packet.park();
  packet.run(sequence(delay(2.8f), FxImageChange::create(recipe.sugar.picture)));
  // The same exchange as for the flour, at 2.2 s. The packet has left by 3.4 s, and the jug
  // follows at 3.9 s.
  packet.run(
      sequence(delay(2.2f), place(kOverBowl), moveTo(0.7f, home), moveTo(0.5f, {kWings, home.y})));

  scene.fun_scal_in_out(waterJug.sprite);
  bringIn(waterJug, 3.9f, recipe.jugArrowAfter);
  scene.toolBurst(kBurst, 3.1f);
}

void BatterBowl::Sugar_Animation() {
  pouringSugar.show();
  pouringSugar.run(sequence(delay(2.2f), parkSelf()));
  // The last of the twelve grains shows from 0.55 to 1.8 s, so the stream has ended before the
  // tipped packet is parked.
  pourSugarGrains(scene, "ph1_p1_Sugar-Particle.png", 2, kSugarGrains);
  scene.sayAfter(0.3f, "ph1_new_Sugar falling.mp3", 2.1f);
}

void BatterBowl::pourWater() {
  scene.lockTouch(4.6f);
  Water_Jug_Animation();
  waterJug.sprite.run(sequence(delay(1.5f), rotateTo(0.5f, 70), place({643, 550}), delay(0.5f),
                               moveTo(0.5f, {kWings, 347})));

  scene.fun_scal_in_out(egg.sprite);
  bringIn(egg, 4.1f, 4.6f);
  scene.toolBurst(kBurst, 2.9f);
}

void BatterBowl::Water_Jug_Animation() {
  waterJug.sprite.setPosition({625, 590});
  waterJug.sprite.run(animate(numbered("NewJugUseAni{}.png", 1, 6), 0.25f));

  waterStream.setZ(5);
  waterStream.run(sequence(delay(0.25f), place({461, 427.5f}), delay(1.25f), parkSelf()));
  waterStream.run(animate({"ph1_p1__0000_01_00073.png", "ph1_p1_01.png", "ph1_p1_02.png",
                           "ph1_p1_03.png", "ph1_p1_04.png"},
                          0.25f));
  waterStream.run(
      sequence(delay(0.1f), FxSoundAction::create("ph1_p1_water pour in bowl.mp3", 1.25f)));

  // Null until the water is poured. setEggOnBowl() relies on this having run, which holds because
  // the egg is not brought in before.
  batterMix = &addSprite(kBatterMix);
  batterMix->run(fadeIn(1.5f));
  batter.run(fadeOut(1.5f));
}

void BatterBowl::setEggOnBowl() {
  scene.lockTouch(0.5f);
  scene.fun_scal_in_out(mixer.sprite);
  scene.pointAt(recipe.eggInBowlArrow);
  egg.sprite.setPosition({472, 500});

  // The yolk is a child of the first batter sprite, which therefore takes over again.
  batterMix->setOpacity(0);
  batter.setPicture(kBatterMix.picture);
  // Undoes the fade-out that came with the water.
  batter.setOpacity(255);
}

void BatterBowl::crackEgg() {
  eggHint().HideHint();
  eggHint().BlinkHint({480, 515}, 0);
  audio().play("ph1_p1_Egg Crack.mp3");
  FxEffects::BouncingJelly(egg.sprite, 0.2f, 0);
  // The first tap shows step 2 and the second step 3; step 4 is left to Egg_Complete_Action().
  egg.sprite.setPicture(numbered(kEggSteps, 1 + ++eggTaps));

  if (eggTaps < kTapsToCrack) return recipe.praise();
  eggHint().HideHint();
  scene.timers().once("Egg_Complete_Action", 0.2f, [this] { Egg_Complete_Action(); });
}

void BatterBowl::Egg_Complete_Action() {
  audio().play("ph1_p1_Egg fall in bowl.mp3");
  scene.lockTouch(0.9f);
  eggYolk.show();
  egg.sprite.setPicture(numbered(kEggSteps, 4));
  egg.sprite.run(sequence(delay(0.15f), moveTo(0.2f, kParked)));
  // The egg is away at 0.15 + 0.2 = 0.35 s, just when the mixer sets out. It arrives at 0.85 s,
  // shortly before touch is unlocked.
  bringIn(mixer, 0.35f, 0.9f);
  scene.toolBurst(kBurst, 0.2f);
}

void BatterBowl::setMixerInBowl() {
  scene.lockTouch(recipe.mixerLock);
  // pick() raised it to 2, which is above the front of the bowl.
  mixer.sprite.setZ(1);
  // Of equal z, so it must come again after the mixer for the beaters to be inside the bowl.
  bowlFront.reparent(scene, 1);
  mixer.sprite.setPosition({474, 630});
  mixer.sprite.run(sequence(delay(0.05f), moveTo(0.2f, {471, 550}),
                            call([this] { mixer.sprite.setPicture("ph1_p1_Mixer2.png"); })));
  scene.after(recipe.stirArrowAfter,
              [this] { scene.hint(recipe.stirArrowLayer).ShowArrowHint(recipe.stirArrow); });
}

void BatterBowl::stir() {
  stirSound = audio().play("ph1_p1_stir sound.mp3");
  // stirSound holds the latest sound only, so that is the one stopped.
  scene.timers().once("Stop_Sound_part1", 1.4f, [this] { Stop_Sound_part1(); });
  eggHint().HideHint();
  mixer.sprite.run(sequence(rotateThrough(0.3f, {10, -10}), rotateThrough(0.4f, {8, 0})));

  // Counts the stir as well, so the tests below see the new number: stirs 1 to 4 choose yolk
  // pictures 01 to 04, and the fifth goes on to the end.
  if (++stirCount == 3) recipe.praise();
  if (stirCount < kStirs) {
    return eggYolk.setPicture(numbered("ph1_p1_Egg-yolk-Animation-0{}.png", stirCount));
  }
  eggYolk.run(fadeOut(1.2f));
  scene.toolBurst(kBurst, 0);
  // Called at once, while the yolk is still fading out.
  mixed();
}

}  // namespace tortelane
