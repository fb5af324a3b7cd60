/*
 * Runs the juicer as a small state machine. juicerStep says which touch counts: onTouchesBegan
 * passes the touch to the handler of that task, and a touch out of order does nothing. A dragged
 * pointer that is not null means something is in the hand, and it is cleared on arrival or on
 * letting go. plateInJar and currentJug hold the pair in use, so that mixer, fill and jug agree on
 * one fruit. The round repeats until the last jug is home.
 */
#include "levels/smoothie/juicer/juicing.h"

#include <algorithm>
#include <utility>

#include "levels/smoothie/handling.h"

namespace tortelane::smoothie {
namespace {

constexpr JuicerMixer::Layout kMixer{
    .jarFront = {{393, 288}, 4},
    .body = {{392, 509}, 5},
    .switchButton = {{391, 363}, 5},
    .capClosed = {{390, 665}, 7},
    .capOpen = {{489, 774}, 7},
    .jarPieces = {{392, 496}, 3},
    .juiceFlow = {{386, 519}, 5},
    .scale = 1,
    .streamReach = 75,
    .streamRest = 0,
};
constexpr Scale kJarPiecesScale{0.7f, 1};
constexpr SpriteLayout kJarFill{"Ph2_p2_Fruit_1-Fill.png", {398, 578}, 3};
constexpr SpriteLayout kToolPanel{"Panel-Ipad.png", {512, 134}};

constexpr Juicing::JugPlace kJugPlaces[kFruits] = {
    {.home = {601, 476}, .backZ = 1, .frontZ = 3, .shadow = {856, 255}, .arrow = {611, 381}},
    {.home = {758, 488}, .backZ = 4, .frontZ = 6, .shadow = {755, 213}, .arrow = {775, 370}},
    {.home = {687, 438}, .backZ = 6, .frontZ = 8, .shadow = {982, 231}, .arrow = {687, 351}},
};

constexpr Vec2 kAboveFinger{0, 50};
constexpr int kCarriedZ = 10;
constexpr Vec2 kJarMouth{388, 684};
constexpr Vec2 kSpout{390, 462};
constexpr Vec2 kUnderSpout{385, 450};
constexpr int kUnderSpoutBackZ = 5;
constexpr int kUnderSpoutFrontZ = 7;
constexpr Vec2 kJuiceBurst{391, 475};

constexpr Arrow kOpenLid{{392, 634}, 180};
constexpr Arrow kOpenLidAgain{{392, 612}, 180};
constexpr Arrow kToJar{{231, 710}, 306, BobUpLeft};
constexpr Arrow kCloseLid{{551, 709}, 90, BobRight};
constexpr Arrow kTakeEmptyJug{{683, 635}, 360};
constexpr Arrow kToSpout{{332, 456}, 313.45f, BobUpLeft};
constexpr Arrow kPressSwitch{{469, 363}, 90, BobRight};
constexpr Arrow kTakeFullJug{{295, 489}, 296, BobUpLeft};

}  // namespace

// The place is held by reference and must outlive the jug. The shadow starts hidden and is first
// shown when the jug comes home.
Juicing::Jug::Jug(Node& scene, const JugPlace& place)
    : JuiceJug(scene, place.home, place.backZ, place.frontZ),
      place(place),
      shadow(scene.addSprite(
          {.picture = "Ph2_p2_Empty-Jug-Shadow.png", .at = place.shadow, .visible = false})) {}

void Juicing::Jug::goHome() const {
  setPosition(place.home);
  setZ(place.backZ, place.frontZ);
  shadow.show();
}

Juicing::Juicing(LevelSceneFrame& scene, Callback juiced)
    : KitchenStep(scene),
      juiced(std::move(juiced)),
      mixer(scene, kMixer),
      jarFill(ProgressBar::addTo(scene, kJarFill, Fill::Upward)) {
  Set_Juicer();
  Create_Tool_Panel();
  scene.pointAt(kOpenLid);
}

void Juicing::Set_Juicer() {
  mixer.jarPieces.setScale(kJarPiecesScale);
  // Jugs and plates are pointed at during play, so both vectors are filled during set-up and must
  // not grow later: moving their elements would leave the pointers dangling.
  for (const JugPlace& place : kJugPlaces) jugs.emplace_back(scene, place);
}

void Juicing::Create_Tool_Panel() {
  addSprite(kToolPanel);
  for (int slot = 0; slot < kFruits; ++slot) fruitPlates.emplace_back(scene, slot);
}

void Juicing::onTouchesBegan() {
  switch (juicerStep) {
    case Task::OpenLid: return openLid();
    case Task::BringPlate: return pickPlate();
    case Task::CloseLid: return closeLid();
    case Task::BringJug: return pickEmptyJug();
    case Task::WorkSwitch:
      // One button does both, and the task stays the same in between; whether the mixer runs
      // decides.
      if (mixer.switchPressed()) mixer.mixerRunning() ? switchOff() : switchOn();
      return;
    case Task::TakeJug: return pickFullJug();
  }
}

void Juicing::onTouchesMoved() {
  if (draggedPlate) carryPlate();
  if (draggedJug) carryJug();
}

void Juicing::onTouchesEnded() {
  scene.settingPanel.ShowSettingPanel();
  if (draggedJug) letJugGo();
  // A plate that has reached the jar is no longer dragged, so lifting the finger then sends
  // nothing home.
  if (const FruitPlate* plate = std::exchange(draggedPlate, nullptr)) {
    plate->goHome();
    answerMiss(scene, plate->arrow());
  }
}

void Juicing::openLid() {
  if (!mixer.capClosed.holds(scene.touchPoint)) return;
  juicerStep = Task::BringPlate;
  audio().play("Ph2_lead open.mp3");
  mixer.openLid();
  scene.arrowHint().HideHint();
  // The arrow suggests the first plate not yet used, though another may be taken; with none left
  // it stays away.
  const auto next = std::ranges::find(fruitPlates, false, &FruitPlate::used);
  if (next != fruitPlates.end()) scene.pointAt(next->arrow());
}

void Juicing::pickPlate() {
  for (FruitPlate& plate : fruitPlates) {
    if (plate.used() || !plate.holds(scene.touchPoint)) continue;
    draggedPlate = &plate;
    plate.lift();
    answerPick(scene, kToJar);
    if (!std::exchange(fruitVoicePlayed, true)) {
      audio().play("Ph2_PUT THE FRUIT PIECES IN THE MIXER.mp3");
    }
  }
}

void Juicing::carryPlate() {
  draggedPlate->carryTo(scene.touchPoint + kAboveFinger);
  if (!draggedPlate->holds(kJarMouth)) return;

  juicerStep = Task::CloseLid;
  plateInJar = std::exchange(draggedPlate, nullptr);
  answerDrop(scene, {});
  // The lid stays up until the pieces are in.
  mixer.capOpen.run(delay(2));
  scene.sayAfter(0.5f, "Ph2_fruit put in mixer.mp3", 0.81f);
  scene.toolBurst(plateInJar->tip(mixer.jarFront.z()), 0.5f);
  scene.pointAt(kCloseLid);
}

void Juicing::closeLid() {
  // The open lid is kept busy for 2 after the tipping, and the last piece lands at 1.3, so an
  // early tap is ignored.
  if (!mixer.capOpen.holds(scene.touchPoint) || mixer.capOpen.busy()) return;
  juicerStep = Task::BringJug;
  audio().play("Ph2_lead close.mp3");
  mixer.closeLid();
  scene.arrowHint().HideHint();
  scene.pointAt(kTakeEmptyJug);
}

// Where two jugs overlap, the later one is carried.
void Juicing::pickEmptyJug() {
  for (Jug& jug : jugs) {
    if (jug.jugUsed || !jug.front.holds(scene.touchPoint)) continue;
    draggedJug = &jug;
    jug.shadow.hide();
    answerPick(scene, kToSpout);
  }
}

void Juicing::carryJug() {
  const Jug& jug = *draggedJug;
  jug.setZ(kCarriedZ, kCarriedZ);
  jug.setPosition(scene.touchPoint + kAboveFinger);
  // The task tells the two ways apart: an empty jug goes to the spout, a full one to its own
  // place.
  if (juicerStep == Task::BringJug && jug.front.holds(kSpout)) return standJug();
  if (juicerStep == Task::TakeJug && jug.front.holds(jug.place.home)) bringJugHome();
}

void Juicing::standJug() {
  juicerStep = Task::WorkSwitch;
  currentJug = std::exchange(draggedJug, nullptr);
  // Marked here and not at its return, so it cannot be picked as an empty jug again.
  currentJug->jugUsed = true;
  currentJug->setZ(kUnderSpoutBackZ, kUnderSpoutFrontZ);
  currentJug->setPosition(kUnderSpout);
  mixer.arm();
  answerDrop(scene);
  scene.pointAt(kPressSwitch);
  switchOnVoiceId = audio().play("Ph2_SWITCH ON THE MIXER .mp3");
}

void Juicing::switchOn() {
  mixer.switchOn(plateInJar->fruit);
  audio().stop(switchOnVoiceId);
  plateInJar->hidePieces();
  // The bar was made with the picture of fruit 1, so it is changed before switchOff shows it full.
  jarFill.setPicture(numbered("Ph2_p2_Fruit_{}-Fill.png", plateInJar->fruit));
  scene.pointAt(kPressSwitch, 2);
  scene.sayAfter(2, "Ph2_SWITCH IT OFF.mp3", 1.15f);
}

void Juicing::switchOff() {
  // The jug can be taken only once the mixer has called back.
  mixer.switchOff([this] {
    juicerStep = Task::TakeJug;
    scene.toolBurst(kJuiceBurst, 0.1f);
    scene.pointAt(kTakeFullJug);
  });
  // Full at once, still for 2, then sinking for 3.5: empty at 5.5.
  jarFill.setPercent(100);
  jarFill.run(sequence(delay(2), progressTo(3.5f, 0)));
  currentJug->fillWith(plateInJar->fruit);
}

void Juicing::pickFullJug() {
  if (!currentJug->front.holds(scene.touchPoint)) return;
  draggedJug = currentJug;
  if (!std::exchange(repeatVoicePlayed, true)) {
    audio().play("Ph2_REPEAT THE PROCESS FOR OTHER FRUITS .mp3");
  }
  answerPick(scene, {currentJug->place.arrow, 180});
}

void Juicing::bringJugHome() {
  juicerStep = Task::OpenLid;
  std::exchange(draggedJug, nullptr)->goHome();
  answerDrop(scene);
  scene.pointAt(kOpenLidAgain);
  // Comes last, because the scene answers by hiding the arrow that has just been set. After the
  // first and the second jug one is still unused, so play goes on.
  if (std::ranges::all_of(jugs, &Jug::jugUsed)) juiced();
}

void Juicing::letJugGo() {
  const Jug& jug = *std::exchange(draggedJug, nullptr);
  // A full jug returns to the spout, since its turn ends only at its own place.
  if (juicerStep == Task::TakeJug) {
    jug.setPosition(kUnderSpout);
    answerMiss(scene, kTakeFullJug);
  } else {
    // The jugs stand in plain sight, so the arrow only goes.
    jug.goHome();
    scene.arrowHint().HideHint();
  }
}

}  // namespace tortelane::smoothie
