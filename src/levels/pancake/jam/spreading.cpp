#include "levels/pancake/jam/spreading.h"

#include <utility>

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kStove{"pancake_set3Stove.png", {150, 235}};
constexpr SpriteLayout kPlate{"pancake_set3Plate.png", {585, 194}};

constexpr Vec2 kPancakePoints[] = {{545, 226}, {648, 219}, {587, 173}};

struct Serving {
  Rect target;
  Vec2 spoonRest;
  Arrow arrow;
};
constexpr Serving kServings[] = {
    {{541, 236, 50, 50}, {590, 394}, {{539, 312}}},
    {{645, 230, 50, 50}, {701, 387}, {{645, 312}}},
    {{585, 180, 50, 50}, {636, 336}, {{689, 147}, 110.49f, BobDownRight}},
};
/// Which gets the jam when the spoon meets two at once.
constexpr std::size_t kPrecedence[] = {1, 2, 0};

constexpr Vec2 kJar{850, 223};
constexpr SpriteLayout kJarLayers[] = {
    {"pancake_jarBack.png", kJar}, {"pancake_jarFill.png", kJar}, {"pancake_jarFill.png", kJar, 6}};
constexpr SpriteLayout kJarFront{"pancake_jarFront.png", kJar, 10};
constexpr SpriteLayout kCap{"pancake_jarCap.png", kJar, 10};
constexpr SpriteLayout kSpoon{"pancake_jarSpoon.png", kParked, 10, {0.6f, 0.8f}};
constexpr SpriteLayout kLoad{.picture = "pancake_jarSpoon_Use.png", .opacity = 0};
constexpr SpriteLayout kProbe{.picture = "done.png", .z = -10, .scale = 0.3f};

constexpr Vec2 kProbeOffset{-30, -130};
constexpr Arrow kAtJar{{878, 360}};
constexpr float kArrowBackAfter = 0.1f;
constexpr Vec2 kBesideJar{888, 235};
constexpr int kHeldZ = 100;
constexpr Vec2 kJamFall{0, -30};

/// Returns the jam that each pancake is to get.
std::vector<Sprite*> layTable(Node& scene) {
  scene.addSprite(kStove);
  scene.addSprite(kPlate);
  std::vector<Sprite*> jams;
  for (const Vec2 at : kPancakePoints) {
    scene.addSprite({"pancake_set3PanCake.png", at});
    jams.push_back(&scene.addSprite({.picture = "pancake_Sauce.png", .at = at, .opacity = 0}));
  }
  for (const SpriteLayout& layer : kJarLayers) scene.addSprite(layer);
  return jams;
}

}  // namespace

Spreading::Spreading(Kitchen& kitchen, Callback spoonBack)
    : DragStep(kitchen, kAtJar),
      spoonBack(std::move(spoonBack)),
      jams(layTable(kitchen)),
      jar(addSprite(kJarFront)),
      cap(addSprite(kCap)),
      spoon(addSprite(kSpoon)),
      load(spoon.addSprite(kLoad)),
      probe(addSprite(kProbe)) {
  load.setPosition(spoon.size().centre());
}

bool Spreading::canPick() const {
  return jar.holds(scene.touchPoint) || spoon.holds(scene.touchPoint);
}

void Spreading::pick() {
  cap.park();
  spoon.setPosition(scene.touchPoint);
  spoon.setZ(kHeldZ);
  load.setOpacity(255);
  for (const std::size_t pancake : kPrecedence) {
    if (!jamDone[pancake]) kitchen.slotHint(pancake).ShowArrowHint(kServings[pancake].arrow);
  }
}

void Spreading::follow() {
  spoon.setPosition(scene.touchPoint);
  probe.setPosition(scene.touchPoint + kProbeOffset);
  for (const std::size_t pancake : kPrecedence) {
    if (!jamDone[pancake] && probe.box().meets(kServings[pancake].target)) return spread(pancake);
  }
}

void Spreading::release() {
  cap.setPosition(kJar);
  putSpoonAway();
  pointHome(kArrowBackAfter);
}

void Spreading::spread(std::size_t pancake) {
  // The home button waits for the spoon to go back.
  held = false;
  scene.hideAllHints();
  jamDone.set(pancake);
  spoon.setPosition(kServings[pancake].spoonRest);
  load.run(sequence(moveTo(1, load.position() + kJamFall), fadeOut(0.2f),
                    call([this] { Resetvalue(); }), call(spoonBack)));
  jams[pancake]->run(together(FxSoundAction::create("Jam spread.mp3", 1.85f), fadeIn(1)));
  kitchen.reward(kPancakePoints[pancake], 1);
}

void Spreading::Resetvalue() {
  // She may have taken the spoon again meanwhile, and has just lost it, so its arrows at the
  // pancakes go. One that she has put back keeps the arrow at the jar.
  if (std::exchange(held, false)) scene.hideAllHints();
  scene.settingPanel.ShowSettingPanel();
  load.setPosition(spoon.size().centre());
  load.setOpacity(0);
  putSpoonAway();
  // Placed only: the arrow keeps the opacity that it had, which leaves it out of sight.
  scene.arrowHint().BlinkHint(kBesideJar, 0);
}

void Spreading::putSpoonAway() {
  spoon.park();
  spoon.setZ(kSpoon.z);
}

}  // namespace tortelane::pancake
