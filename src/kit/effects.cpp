/*
 * Builds the small animations out of delays, scalings and jumps, and gathers helpers that scenes
 * share. The functions that return an `Action` only describe it; nothing moves until a node runs
 * it. `scaleThrough` is the base of the jelly, pulse and tap effects, which differ in their sizes,
 * their timing and whether they repeat.
 */
#include "kit/effects.h"

#include "app/analytics.h"
#include "app/globals.h"
#include "app/java_bridge.h"
#include "app/routes.h"
#include "engine/prelude.h"

namespace tortelane {
namespace {

// This ends at 0.85 of the width, so a caller has to follow it with a return to scale 1.
Action squash(float step) { return scaleThrough(step, {{1.2f, 0.9f}, {0.85f, 1}}); }

}  // namespace

Action FxEffects::hoppingJelly(float step, float wait) {
  // With a step of 0.1 the squash takes 0.2 s, the hop 0.2 s and the return to scale 1 another 0.1
  // s. The hop has no offset, so it lands where it began.
  return sequence(delay(wait), squash(step), jumpBy(2 * step, {0, 0}, 25), scaleTo(step, 1));
}

Action FxEffects::endlessPulse(float size, float step, float wait) {
  // The delay is inside the loop: a step of 0.5 and a wait of 1 give one pulse every 2 s, until
  // the node's actions are stopped.
  return forever(sequence(delay(wait), scaleThrough(step, {size, 1})));
}

void FxEffects::BouncingJelly_Inner(Node& node, float step, float wait) {
  node.run(hoppingJelly(step, wait));
}

void FxEffects::BouncingJelly(Node& node, float step, float wait) {
  BouncingJelly_Inner(node, step, wait);
}

void FxEffects::BouncingJelly_Square(Node& node, float step, float wait) {
  node.run(sequence(delay(wait), squash(step), scaleTo(step, 1)));
}

void FxEffects::BouncingJelly_Circle(Node& node, float step, float wait) {
  BouncingJelly_Square(node, step, wait);
}

void FxEffects::Indication_Circle_Large(Node& node, float step, float wait) {
  node.run(endlessPulse(1.15f, step, wait));
}

void FxEffects::Indication_Square(Node& node, float step, float wait) {
  node.run(endlessPulse(1.05f, step, wait));
}

void TapSound() { audio().play("Other button.mp3"); }

// The easing spans both steps together, 0.4 s in all, and does not start afresh for each.
void TapEffect(Node& node) { node.run(ease(backOut, scaleThrough(0.2f, {1.1f, 1}))); }

void ScaleInOutEffect(Node& node) { node.run(forever(scaleThrough(0.5f, {1.1f, 1}))); }

void BouncingJelly(Node& node, float step, float wait) {
  FxEffects::BouncingJelly_Square(node, step, wait);
}

Sprite& createSprite(Node& parent, std::string_view picture, Vec2 at, int z) {
  return parent.addSprite({picture, at, z});
}

Action scaleThrough(float step, std::initializer_list<Scale> sizes) {
  std::vector<Action> steps;
  for (const Scale size : sizes) steps.push_back(scaleTo(step, size));
  return sequence(std::move(steps));
}

Action rotateThrough(float step, std::initializer_list<float> angles) {
  std::vector<Action> steps;
  for (const float angle : angles) steps.push_back(rotateTo(step, angle));
  return sequence(std::move(steps));
}

Action playSound(std::string_view file) {
  // The action may run long after this call, so it keeps its own copy of the name; a captured view
  // could outlive its text.
  return call([file = std::string(file)] { audio().play(file); });
}

Action adThenLevelMap() {
  // The level map is made only when the last step runs, not when this action is put together.
  return sequence(call(demoClass::ShowFullScreenAd), delay(0.1f),
                  call([] { engine().replaceScene(routes.levelMap()); }));
}

std::string numbered(std::string_view pattern, int number) {
  // The pattern is known only at run time, so a malformed one throws from here and is not caught
  // by the compiler.
  return fmt::format(fmt::runtime(pattern), number);
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
  std::vector<std::string> names;
  const int step = first <= last ? 1 : -1;
  // `last` is included: 3 to 1 gives 3, 2, 1, and equal ends give one name.
  for (int n = first; n != last + step; n += step) names.push_back(numbered(pattern, n));
  return names;
}

void fitWideScreen(Node& layer, float xScale) {
  // The x scale is set, not multiplied, so a second call narrows nothing further.
  if (globals.isIphone5) layer.setScale({xScale, layer.scale().y});
}

void announceScreen(const std::string& analyticsName) {
  GoogleAnalytics::sendScreen(analyticsName);
  hidePromotions();
}

void hidePromotions() {
  demoClass::VSKPromotion_ShowHomeScreenPopup(false);
  demoClass::VSKPromotion_HideMoreButton();
}

}  // namespace tortelane
