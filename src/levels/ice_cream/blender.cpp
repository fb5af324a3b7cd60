/*
 * Runs the blending step as a small state machine, Idle, Running and Done, driven by taps on one
 * switch. Starting the motor sets off a repeating timer that raises the opacity of the coloured
 * juice, and that opacity is the sole record of progress. Stopping either pauses with the colour
 * kept or, once the colour is full, ends the stage. appear() has to come first, as it unfolds the
 * layer and sets the flavour that picks the picture and the particles. Later the jug's sprites are
 * lent to the freezer, and leave() moves just the rest.
 */
#include "levels/ice_cream/blender.h"

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr SpriteLayout kBody{"juicer_Machine.png", {390.24f, 453.80f}};
constexpr SpriteLayout kSwitchOff{"Juicer_off.png", {319.23f, 588.61f}};
constexpr SpriteLayout kBladeInJug{"Juice_Drilelr_2.png", {376.14f, 408.89f}};
constexpr Vec2 kJug{377.27f, 411.89f};

constexpr std::string_view kMilkParticles[kFlavourCount] = {"bananaMilk.plist", "chocoMilk.plist",
                                                            "strawberryMilk.plist"};
constexpr std::string_view kMixingParticles[kFlavourCount] = {
    "bananaMixing.plist", "chocolateMixing.plist", "strawberryMixing.plist"};
constexpr Vec2 kMilkEmitter{375.16f, 432.80f};
constexpr Vec2 kMixingEmitter{404.18f, 369.98f};

constexpr Arrow kPressSwitch{{320, 669}};
constexpr Vec2 kEntryStars{356.20f, 474.79f};
constexpr Vec2 kBlendedStars{377.27f, 450.80f};
constexpr Vec2 kAside{140, 0};
constexpr Vec2 kAway{-400, 0};
constexpr int kHeldJugZ = 5;
constexpr int kReturnedJugZ = 1;

constexpr std::string_view kMixingTimer = "JuiceMixing";
constexpr float kTick = 0.05f;
constexpr int kColourPerTick = 5;
// From 0 this takes 250 / 5 = 50 ticks of 0.05 s, so about 2.5 s of running, which may be spread
// over several runs.
constexpr int kFullColour = 250;
constexpr std::string_view kReminderTimer = "askToSwitchOff";
constexpr float kRemindEvery = 6;
constexpr std::string_view kVoiceTimer = "sayToSwitchOff";
constexpr std::string_view kArrowTimer = "pointAtSwitch";

}  // namespace

Blender::Blender(Stall& stall, Callback blended)
    : Stage(stall, std::move(blended)),
      blenderLayer(addFoldedLayer(stall)),
      body(blenderLayer.addSprite(kBody)),
      powerSwitch(blenderLayer.addSprite(kSwitchOff)),
      jugBack(blenderLayer.addSprite({"Glass_Part_1.png", kJug})),
      emptyJuice(blenderLayer.addSprite({"Juice_Glass_0.png", kJug})),
      juiceColour(
          blenderLayer.addSprite({.picture = "Juice_Glass_1.png", .at = kJug, .opacity = 0})),
      blade(blenderLayer.addSprite(kBladeInJug)),
      jugFront(blenderLayer.addSprite({"Glass_Part_2.png", kJug})) {
  blenderLayer.setAnchor({0, 0});
  // Entry i serves the flavour whose indexOf() is i, so both tables of names must keep the order
  // of the enum.
  for (std::size_t i = 0; i < kFlavourCount; ++i) {
    churns[i] = {&addEmitter(blenderLayer, kMilkParticles[i], kMilkEmitter),
                 &addEmitter(blenderLayer, kMixingParticles[i], kMixingEmitter)};
  }
}

void Blender::appear(Flavour flavour) {
  dishFruit = flavour;
  blenderLayer.run(sequence(delay(0.2f), scaleTo(0, 1)));
  stall.TouchOff(3);
  stall.pointAt(kPressSwitch, 2);
  stall.burstStars(kEntryStars);
}

void Blender::onTouchesBegan() {
  // Done is tested before the switch, so a finished blend can't be started again.
  if (blendDone() || !powerSwitch.holds(stall.touchPoint)) return;
  audio().play("switch on off.mp3");
  stall.timers().cancel(kVoiceTimer);
  stall.timers().cancel(kArrowTimer);
  blenderRunning() ? StopJuicerMachine() : StartJuicerMachine();
}

void Blender::StartJuicerMachine() {
  state = State::Running;
  motorSound = audio().loop("Mixer run.mp3");
  stall.arrowHint().HideHint();
  powerSwitch.setPicture("Juicer_on.png");
  // Only the picture changes here and the opacity is left alone. A run stopped at 100 therefore
  // goes on from 100 and needs 30 more ticks.
  juiceColour.setPicture(numbered("Juice_Glass_{}.png", numberOf(dishFruit)));
  for (ParticleSystem* churn : churns[indexOf(dishFruit)]) churn->restart();
  stall.timers().every(kMixingTimer, kTick, [this] { JuiceMixing(); });
}

void Blender::JuiceMixing() {
  if (!colourFull()) {
    juiceColour.setOpacity(juiceColour.opacity() + kColourPerTick);
  } else if (!stall.timers().pending(kReminderTimer)) {
    // The pending reminder also serves as the mark that she has been asked. Without that test each
    // tick, 20 a second, would ask again.
    askToSwitchOff();
    stall.timers().every(kReminderTimer, kRemindEvery, [this] { askToSwitchOff(); });
  }
  // Mirroring the blade on every tick makes it look as if it spins, and it goes on after the
  // colour is full, until she switches off.
  bladeFlipped = !bladeFlipped;
  blade.setMirrored(bladeFlipped);
}

void Blender::askToSwitchOff() {
  // Each unless she presses it first.
  stall.timers().once(kVoiceTimer, 0.4f,
                      [this] { stall.StartSound("SWITCH OFF THE BLENDER .mp3", 0); });
  stall.timers().once(kArrowTimer, 2,
                      [this] { stall.arrowHint().ShowArrowHint(kPressSwitch.at, 0, 0.1f, BobUp); });
}

void Blender::StopJuicerMachine() {
  // The colour alone decides between the two outcomes. Idle lets the next tap start the motor
  // again, while Done lets the code below go on to finish the stage.
  state = colourFull() ? State::Done : State::Idle;
  audio().stop(motorSound);
  powerSwitch.setPicture(kSwitchOff.picture);
  for (ParticleSystem* churn : churns[indexOf(dishFruit)]) churn->stop();
  stall.timers().cancel(kMixingTimer);
  stall.timers().cancel(kReminderTimer);
  if (!blendDone()) return;

  stall.TouchOff(4);
  stall.arrowHint().HideHint();
  stall.burstStars(kBlendedStars);
  done();
}

bool Blender::colourFull() const { return juiceColour.opacity() >= kFullColour; }

void Blender::JuicerExitEffect() {
  for (Sprite* part :
       {&body, &powerSwitch, &jugBack, &emptyJuice, &juiceColour, &blade, &jugFront}) {
    part->run(swingBy(0.4f, kAside));
  }
  // It isn't part of jug(), so it would stay behind when the jug is carried off.
  emptyJuice.hide();
  stall.run(exitSound(0.4f));
  stall.TouchOff(1);
}

void Blender::liftJug() {
  blade.setPicture("Juice_Drilelr_1.png");
  for (Sprite* part : jug()) part->setZ(kHeldJugZ);
}

void Blender::returnJug(Vec2 home) {
  for (Sprite* part : jug()) {
    part->setZ(kReturnedJugZ);
    part->run(moveTo(0.2f, home));
  }
  // The blade goes one above the returned jug, and its in-jug picture comes back after 0.2 s, just
  // when the jug has finished its way home.
  blade.setZ(kReturnedJugZ + 1);
  blade.run(sequence(delay(0.2f), FxImageChange::create(kBladeInJug.picture)));
}

void Blender::leave() {
  body.run(sequence(delay(0.5f), entrySound(0.2f)));
  for (Sprite* part : {&body, &powerSwitch, &blade}) {
    part->run(sequence(delay(0.5f), swingOut(0.2f, kAway)));
  }
}

}  // namespace tortelane::ice_cream
