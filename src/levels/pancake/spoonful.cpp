/*
 * Empties a loaded spoon into the main bowl, with the filling of that bowl left to a callback.
 */
#include "levels/pancake/spoonful.h"

namespace tortelane::pancake {
namespace {

constexpr float kPourTime = 0.5f;
constexpr Vec2 kFall{0, -100};

// Runs while the base class is being built, before the members exist, so it works from its
// arguments alone.
Sprite& addBowlAndSpoon(Node& scene, const Spoonful::Setting& setting) {
  for (const auto& layer : {setting.back, setting.front, setting.filling, setting.cover}) {
    scene.addSprite(layer);
  }
  return scene.addSprite(setting.spoon);
}

}  // namespace

Spoonful::Spoonful(Kitchen& kitchen, const Setting& setting, FillBowl fillBowl)
    : DraggedTool(kitchen, setting.handling, addBowlAndSpoon(kitchen, setting)),
      setting(setting),
      fillBowl(std::move(fillBowl)),
      load(tool.addSprite(setting.load)) {
  // A share of {0.5, 0} on a spoon 100 wide moves the load 50 to the right.
  const Vec2 share = setting.loadShare;
  load.setPosition(load.position() + Vec2{tool.width() * share.x, tool.height() * share.y});
}

void Spoonful::use() {
  fillBowl(kPourTime);
  tool.run(sequence(standAt(setting.pourAt, setting.pourZ), delay(kPourTime), goHome()));
  load.run(sequence(moveBy(kPourTime, kFall), fadeOut(0)));
  kitchen.reward(setting.burstAt, kPourTime);
}

}  // namespace tortelane::pancake
