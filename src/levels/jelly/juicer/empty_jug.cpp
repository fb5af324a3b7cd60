/*
 * Moves the juicer's own jug from its home to the spout. Its shadow stays behind and shows only
 * while the jug is at home. Once the jug's front covers the target, follow reports arrival, and
 * drop settles the jug and calls placed.
 */
#include "levels/jelly/juicer/empty_jug.h"

namespace tortelane::jelly {
namespace {

constexpr Vec2 kTarget{455, 377};
constexpr Vec2 kUnderSpout{455, 387};
constexpr Vec2 kRing{470, 371};
constexpr Arrow kTakeJug{{149, 461}};

}  // namespace

EmptyJug::EmptyJug(LevelSceneFrame& scene, Bench& bench, Callback placed)
    : CarryStep(scene),
      bench(bench),
      placed(std::move(placed)),
      jug(bench.juicer.jug),
      jugShadow(addSprite({"Ph2_p2_Empty-Jug-Shadow.png", Bench::kJugHome})) {
  Start_Vocal();
}

void EmptyJug::Start_Vocal() { scene.pointAt(kTakeJug, 2); }

void EmptyJug::pick() {
  jugShadow.hide();
  scene.arrowHint().RoundHint(kRing, 0.1f);
  sayOnce("Ph7_p2_TAKE A GLASS .mp3", glassVoiceSaid);
}

bool EmptyJug::follow(Vec2 finger) {
  // The jug is two sprites, back and front, and both must follow the finger or it comes apart.
  holdAbove(jug.back, finger);
  holdAbove(jug.front, finger);
  return jug.front.holds(kTarget);
}

void EmptyJug::drop() {
  jug.setPosition(kUnderSpout);
  scene.toolBurst(kUnderSpout, 0.1f);
  audio().play("Ph2_put sound.mp3");
  placed();
}

void EmptyJug::putBack() {
  jug.setPosition(Bench::kJugHome);
  jugShadow.show();
  scene.pointAt(kTakeJug);
}

}  // namespace tortelane::jelly
