// A world for things to tumble in. Nothing in this recipe does, so none of this runs in play.

#include "levels/cupcake/cupcake_scene.h"

namespace tortelane {
namespace {

constexpr float kFloorTop = 260;
constexpr int kBodyZ = 5;

}  // namespace

void Phase_4_Cupcake_View::CreateWorld() {
  physics.emplace(*this, kFloorTop, PhysicsScaffold::kCutPieces);
}

void Phase_4_Cupcake_View::AddBox(std::string_view picture, std::string_view shape, Vec2 at,
                                  int tag) {
  Sprite& sprite = addSprite({picture, at, kBodyZ});
  sprite.setTag(tag);
  sprite.setName(std::string(picture));
  physics.value().AddBox(sprite, at, shape);
}

void Phase_4_Cupcake_View::stepWorld(float seconds) { physics.value().update(seconds); }

}  // namespace tortelane
