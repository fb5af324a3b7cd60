/*
 * Runs the hand mixer through two jobs, which differ in the numbers of their Job and in the layers
 * they blend. In use, the body hides and the animated frames stand in for it at the bowl, while
 * the old layers fade into the new one. Both jobs share one Mixer, which keeps the id of the
 * running sound for whoever has to stop it.
 */
#include "levels/pancake/mixing/mixing.h"

namespace tortelane::pancake {
namespace {

constexpr SpriteLayout kResting{"Mixer_paneel.png", {923, 209}, 4};
constexpr std::string_view kHeld = "pancaskewithoutshadow_Mixer.png";
constexpr SpriteLayout kFrames{
    .picture = "mixture_top_1Dummy.png", .at = kResting.at, .z = 4, .visible = false};

// The blend has to be over before the body comes back: 3 seconds of fading leave half a second to
// spare.
constexpr float kBlendTime = 3;
constexpr float kAwayTime = 3.5f;
constexpr Vec2 kFollowOffset{-50, 50};
constexpr int kHeldZ = 105;

constexpr Mixing::Job kFirst{
    .handling = {.arrowAtHome = {{936, 349}},
                 .arrowWhileHeld = {{307, 312}},
                 .followOffset = kFollowOffset,
                 .heldZ = kHeldZ,
                 .target = {299, 229, 30, 30},
                 .nextAfter = kAwayTime},
    .runsAt = {333, 328},
    .burstAt = {302, 223},
};

constexpr Vec2 kInMainBowl{533, 311};
constexpr Mixing::Job kFinal{
    .handling = {.arrowAtHome = {{939, 371}},
                 .followOffset = kFollowOffset,
                 .heldZ = kHeldZ,
                 .target = {533, 311, 30, 30},
                 .nextAfter = kAwayTime},
    .runsAt = {568, 380},
    .burstAt = kInMainBowl,
};

}  // namespace

Mixer::Mixer(Node& scene) : body(scene.addSprite(kResting)), frames(scene.addSprite(kFrames)) {}

// The base class is built before the job member, so it takes its handling from the argument.
Mixing::Mixing(Kitchen& kitchen, Mixer& mixer, const Job& job, Layers layers)
    : DraggedTool(kitchen, job.handling, mixer.body),
      mixer(mixer),
      job(job),
      layers(std::move(layers)) {}

void Mixing::follow() {
  mixer.body.setPicture(kHeld);
  DraggedTool::follow();
}

void Mixing::release() {
  mixer.body.setPicture(kResting.picture);
  DraggedTool::release();
}

void Mixing::use() {
  // The resting picture is put back while the body is hidden, so the change is not seen.
  tool.run(sequence(hideSelf(), delay(kAwayTime), FxImageChange::create(kResting.picture), goHome(),
                    showSelf()));
  mixer.mixerSoundId = audio().play("mixer run_pancake.mp3");
  mixer.frames.run(sequence(standAt(job.runsAt, 8), showSelf(),
                            repeat(4, animate(numbered("mixture_top_{}Dummy.png", 1, 4), 0.2f)),
                            hideSelf()));
  for (Sprite* layer : layers.before) layer->run(fadeOut(kBlendTime));
  layers.after.run(fadeIn(kBlendTime));
  kitchen.reward(job.burstAt, kBlendTime);
}

FirstMixing::FirstMixing(Kitchen& kitchen, Mixer& mixer, Layers layers)
    : Mixing(kitchen, mixer, kFirst, std::move(layers)) {}

void FirstMixing::use() {
  Mixing::use();
  // The motor falls silent as the body reappears. FinalMixing sets no such timer and leaves its
  // sound to the scene.
  scene.after(kAwayTime, [this] { mixer.silence(); });
}

FinalMixing::FinalMixing(Kitchen& kitchen, Mixer& mixer, Layers layers)
    : Mixing(kitchen, mixer, kFinal, std::move(layers)) {}

// kFinal has no arrowWhileHeld, so a round hint marks the bowl instead.
void FinalMixing::pointAtTarget() { scene.arrowHint().RoundHint(kInMainBowl, 0); }

}  // namespace tortelane::pancake
