/*
 * Drives the switch, the motor and the spout through a cycle: Unarmed, Armed, Starting, Running,
 * Pouring and back to Unarmed. arm() and the two switch methods make the first change of each
 * step, and a named timer makes the later one. switchOn() and switchOff() do not check the state,
 * so a caller asks switchPressed() first and picks between them by state(). Derived juicers join
 * in through blend(), pour() and showLid().
 */
#include "levels/common/appliances/juicer_mixer.h"

#include <utility>

namespace tortelane {
namespace {

constexpr Vec2 kStanding{0.5f, 0};
constexpr std::string_view kOnButton = "Ph2_p2_On-Button.png";
constexpr std::string_view kOffButton = "Ph2_p2_Off-Button.png";
constexpr std::string_view kStreams = "Ph2_p2_Fruit_{}-Juice-Flow.png";
constexpr std::string_view kMixtureTimer = "Mixture_Off";

constexpr float kLeastRun = 3;
constexpr float kPourSeconds = 6;

}  // namespace

// The order of the members matters here: `parts` and `fruitInJar` are declared before the sprites,
// because own() fills the one and ofFruit() reads the other while the sprites are being made.
JuicerMixer::JuicerMixer(LevelSceneFrame& scene, const Layout& layout)
    : scene(scene),
      layout(layout),
      jarFront(addMachinePart("Ph2_p2_Jucer-Jar-Front.png", layout.jarFront, kStanding)),
      mixerBody(addMachinePart("Ph2_p2_Jucer-Body.png", layout.body)),
      switchButton(addMachinePart(kOnButton, layout.switchButton)),
      capClosed(addMachinePart("Ph2_p2_Cap-Closed.png", layout.capClosed, kStanding)),
      capOpen(addMachinePart("Ph2_p2_Cap-Open.png", layout.capOpen)),
      jarPieces(addPart({"Ph2_p2_Fruit_1-01.png", layout.jarPieces.at, layout.jarPieces.z})),
      juiceFlow(own(ProgressBar::addTo(
          scene, {ofFruit(kStreams), layout.juiceFlow.at, layout.juiceFlow.z}, Fill::Downward))) {
  capOpen.hide();
  jarPieces.hide();
}

Sprite& JuicerMixer::addMachinePart(std::string_view picture, Layout::Part part, Vec2 anchor) {
  return addPart({picture, part.at, part.z, anchor, layout.scale});
}

void JuicerMixer::showLid(bool open) {
  capOpen.setVisible(open);
  capClosed.setVisible(!open);
}

// A call in any other state is dropped, not remembered. The `poured` call-back may arm again,
// since the state is Unarmed by then.
void JuicerMixer::arm() {
  if (state_ == State::Unarmed) state_ = State::Armed;
}

bool JuicerMixer::switchPressed() const {
  return (state_ == State::Armed || state_ == State::Running) &&
         switchButton.holds(scene.touchPoint);
}

void JuicerMixer::switchOn(int fruit, Callback blended) {
  // Must come first, as ofFruit() builds the names of the pictures below and in blend() from it.
  fruitInJar = fruit;
  flipSwitch(kOffButton, State::Starting);
  runSoundId = audio().loop("Ph2_Mixer run.mp3");
  for (Node* part : shaken) part->run(forever(rotateThrough(0.05f, {-1, 1})));

  // The pattern is filled twice: for fruit 3 the first pass gives "Ph2_p2_Fruit_3-0{}.png", the
  // doubled braces becoming single, and the second gives the names ending in 01 to 03.
  const auto frames = numbered(ofFruit("Ph2_p2_Fruit_{}-0{{}}.png"), 1, 3);
  jarPieces.setPicture(frames.front());
  jarPieces.show();
  jarPieces.run(forever(animate(frames, 0.15f)));
  blend();
  Mixture_Off(kLeastRun, State::Running, std::move(blended));
}

void JuicerMixer::switchOff(Callback poured) {
  flipSwitch(kOnButton, State::Pouring);
  audio().stop(runSoundId);
  for (Node* part : shaken) {
    part->stopActions();
    // Stopping can catch a part in mid-rattle, so it is set upright again.
    part->setRotation(0);
  }
  jarPieces.stopActions();
  jarPieces.hide();

  scene.sayAfter(1.5f, "Ph2_Mixture pour glass.mp3", 3);
  juiceFlow.setPicture(ofFruit(kStreams));
  // Ends after 0.6 + 2 + 2 + 1 = 5.6 s, within the 6 s before the juicer is idle again.
  juiceFlow.run(sequence(delay(0.6f), progressFromTo(2, 0, layout.streamReach), delay(2),
                         progressTo(1, layout.streamRest)));
  pour();
  Mixture_Off(kPourSeconds, State::Unarmed, std::move(poured));
}

void JuicerMixer::flipSwitch(std::string_view picture, State next) {
  state_ = next;
  audio().play("Ph2_mixer on off.mp3");
  switchButton.setPicture(picture);
  scene.hideAllHints();
}

void JuicerMixer::Mixture_Off(float wait, State next, Callback then) {
  scene.timers().once(kMixtureTimer, wait, [this, next, then = std::move(then)] {
    // Set before the call-back, so that the call-back sees the new state and may act on it.
    state_ = next;
    if (then) then();
  });
}

void JuicerMixer::clearAway() {
  state_ = State::Unarmed;
  // Otherwise a pending change would still set the state and call back after the juicer is gone
  // from view. The cancelled call-back is never called.
  scene.timers().cancel(kMixtureTimer);
  audio().stop(runSoundId);
  for (Node* part : parts) stopAndPark(*part);
}

}  // namespace tortelane
