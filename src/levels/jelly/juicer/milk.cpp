/*
 * Pours the milk by itself once the carton covers the target. Everything in the pour is queued at
 * once and timed from the same moment, so the delays must agree with each other. The surface and
 * the fill are registered with the bench and vanish when the motor starts, while the stream hides
 * itself.
 */
#include "levels/jelly/juicer/milk.h"

namespace tortelane::jelly {
namespace {

constexpr Vec2 kTarget{367, 606};
constexpr Vec2 kPouringAt{320, 690};
constexpr float kPouringTilt = 40;
constexpr Vec2 kBurst{499, 450};

constexpr SpriteLayout kStream{
    .picture = "Ph7_p2_Step-5.png", .at = {451, 630}, .z = 15, .visible = false};
constexpr SpriteLayout kSurface{
    .picture = "Ph7_p2_Milk-Top.png", .at = {486, 460}, .z = Bench::kJarZ, .visible = false};
constexpr SpriteLayout kFill{"Ph7_p2_milk-Fill.png", {470, 463}, Bench::kJarZ};

constexpr Ingredient::Values kMilkCarton{
    .package = {"Ph7_p2_milk_without_shadow.png", {-1500, 344}, Bench::kJarZ},
    .shadow = {"Ph7_p2_Milk-Shadow_.png", {-1500, 253}, Bench::kJarZ},
    .home = {133, 344},
    .shadowHome = {71, 253},
    .entersAfter = 0.9f,
    .pulsePause = 0.9f,
    .arrowAtHome = {{138, 524}},
    .arrowAfter = 2,
};

}  // namespace

Milk::Milk(LevelSceneFrame& scene, Bench& bench, Callback added)
    : Ingredient(scene, bench, kMilkCarton, std::move(added)),
      milkPourFrames(addSprite(kStream)),
      milkTop(bench.putInJar(addSprite(kSurface))),
      milkFill(bench.putInJar(ProgressBar::addTo(scene, kFill, Fill::Upward))) {}

void Milk::pick() {
  Ingredient::pick();
  sayOnce("Ph7_p2_POUR SOME MILK .mp3", milkVoiceSaid);
}

bool Milk::overJar() const { return package.holds(kTarget); }

void Milk::pour() {
  bench.juicer.openLid();
  audio().play("Ph2_lead open.mp3");
  package.setPosition(kPouringAt);
  package.setRotation(kPouringTilt);
  package.run(sequence(delay(4), hideSelf(), parkSelf()));

  // The loop sounds from 0.5 to 3.5 s, the same span in which the stream is visible. Both
  // callbacks are static and pass the sound's id through globals.
  scene.timers().once("milk_pour_sound", 0.5f, milk_pour_sound);
  scene.timers().once("stop_juicepour_sound", 3.5f, stop_juicepour_sound);
  // The endless animation runs beside the timed showing, because nothing placed after it in a
  // sequence would ever be reached.
  milkPourFrames.run(forever(animate(numbered("Ph7_p2_Step-{}.png", 5, 8), 0.1f)));
  milkPourFrames.run(showFor(0.5f, 3));
  milkFill.run(progressFromTo(3, 0, 100));
  // The surface appears at 3 s, just as the fill reaches 100.
  milkTop.run(sequence(delay(3), showSelf()));
  scene.toolBurst(kBurst, 4);
}

void Milk::milk_pour_sound() { globals.mixture_run = audio().loop("Ph7_p2_milk pour in jar.mp3"); }

}  // namespace tortelane::jelly
