/*
 * Fills the jar with the chosen fruit and runs the timed prompts. Prompts are actions of the
 * scene, so stopping its actions cancels those still waiting.
 */
#include "levels/jelly/juicer/bench.h"

#include "levels/jelly/habits.h"

namespace tortelane::jelly {
namespace {

constexpr Vec2 kFruitPieces[] = {{549, 567}, {411, 569}, {484, 571}, {453, 610}};

}  // namespace

Bench::Bench(LevelSceneFrame& scene) : juicer(scene, kJugHome), scene(scene) {
  const std::string pieces = ofFruit("Ph7_p2_Fruits{}_part{{}}.png");
  for (int number = 1; const Vec2 at : kFruitPieces) {
    putInJar(scene.addSprite(
        {.picture = numbered(pieces, number++), .at = at, .z = kJarZ, .scale = 0.5f}));
  }
}

void Bench::blendJarContents() const {
  for (Node* ingredient : jarContents) ingredient->hide();
}

void Bench::prompt(float wait, std::string_view sound, float seconds) {
  scene.run(sequence(delay(wait), call([this, sound] { promptId = audio().play(sound); }),
                     delay(seconds), call([this] { audio().stop(promptId); })));
}

void Bench::interrupt() const {
  // This also drops the pending step that would have ended a playing prompt, so the sound has to
  // be stopped by its id as well.
  scene.stopActions();
  audio().stop(promptId);
}

}  // namespace tortelane::jelly
