/*
 * Takes the child from whole plates of fruit to a poured mixture. The panel first offers plates
 * and then mix-ins, and is locked for good a short while after a mix-in has gone in; only then is
 * the juicer armed. Touch handlers look at panelPage to know what may be picked up, and heldPlate
 * or the MixIns object remembers what is in the hand. chosenPlate is set when a plate is poured
 * and is needed from then on, since switching on and off both read its fruit. The part ends by
 * handing that fruit to the callback.
 */
#include "levels/sandwich/mixing.h"

#include <utility>

namespace tortelane::sandwich {
namespace {

constexpr Vec2 kPanelDown{512, -300};
constexpr Vec2 kPanelUp{512, 0};
constexpr SpriteLayout kToolPanel{"Panel-Ipad.png", kPanelDown, 9, {0.5f, 0}};

constexpr Arrow kTakePlate{{128, 285}};
constexpr Arrow kPourPlate{{431, 660}, 311, BobUpLeft};
constexpr Arrow kTakeMilk{{106, 317}};
constexpr Arrow kPressSwitch{{559, 279}, 90, BobRight};

/// After a mix-in, she has this long to add another.
constexpr float kTimeForMore = 2.5f;

}  // namespace

// The members are built in the order of their declaration, so the plates and mix-ins are added
// after the panel on which they stand.
Mixing::Mixing(LevelSceneFrame& scene, std::function<void(int)> poured)
    : KitchenStep(scene),
      poured(std::move(poured)),
      juicer(scene),
      toolPanel(addSprite(kToolPanel)),
      plates(scene),
      mixIns(scene, juicer) {
  EnterToolPanel(0.5f, "ph6_TAKE SOME CHOOPED FRESH FRUITS .mp3");
  plates.appear(0.9f);
  Start_Vocal();
}

void Mixing::Start_Vocal() { scene.pointAt(kTakePlate, 2); }

// The prompt waits until the panel has arrived, 0.3 after it sets off. If a voice is already
// speaking the panel comes up without it.
void Mixing::EnterToolPanel(float wait, std::string_view prompt) {
  toolPanel.run(sequence(delay(wait), moveTo(0.3f, kPanelUp)));
  if (!scene.praise.voiceFree) return;
  toolPanel.run(sequence(delay(wait + 0.3f), FxSoundAction::create(prompt, 3)));
  scene.praise.keepQuiet(2.2f);
}

// The extra 0.4 lets the things on the panel vanish first. In armSwitch the mix-ins have shrunk
// away by 0.5 and the panel leaves at 0.6.
void Mixing::ExitToolPanel(float wait) {
  toolPanel.run(sequence(delay(wait + 0.4f), moveTo(0.3f, kPanelDown)));
  scene.arrowHint().HideHint();
}

void Mixing::onTouchesBegan() {
  if (juicer.switchPressed()) return juicer.mixerRunning() ? switchOff() : switchOn();
  if (!toolPanel.holds(scene.touchPoint)) return;
  if (panelPage == Page::Plates) pickPlate();
  if (panelPage == Page::MixIns) pickMixIn();
}

void Mixing::onTouchesMoved() {
  if (heldPlate) {
    heldPlate->follow(scene.touchPoint);
    if (heldPlate->holds(JamJuicer::kJarMouth)) pourPlate();
  } else if (mixIns.follow()) {
    // Only a mix-in that reached the jar starts this timer, so the page can't be locked while
    // nothing has been added.
    scene.timers().once("lockMixIns", kTimeForMore, [this] { lockMixIns(); });
  }
}

void Mixing::onTouchesEnded() {
  if (heldPlate) return putPlateBack();
  if (!mixIns.putBack()) return;
  closeLid();
  scene.pointAt(kTakeMilk);
}

void Mixing::Close_Part() {
  KitchenStep::Close_Part();
  juicer.clearAway();
}

void Mixing::openLid() {
  juicer.openLid();
  audio().play("Ph2_lead open.mp3");
}

void Mixing::closeLid() {
  scene.arrowHint().HideHint();
  juicer.closeLid();
  audio().play("Ph2_lead close.mp3");
}

void Mixing::pickPlate() {
  heldPlate = plates.plateAt(scene.touchPoint);
  if (!heldPlate) return;
  scene.tapSound();
  scene.arrowHint().HideHint();
  // Cancels an arrow that is still waiting to point at the plates. The arrow for the jar has to be
  // set after this, not before.
  scene.stopActions();
  scene.pointAt(kPourPlate);
  heldPlate->take(scene.touchPoint);
  openLid();
}

void Mixing::pourPlate() {
  // With heldPlate empty, the lift that follows doesn't send the plate home.
  chosenPlate = std::exchange(heldPlate, nullptr);
  chosenPlate->pour(juicer.jarFront.z());
  juicer.capClosed.after(1.9f, [this] { juicer.closeLid(); });
  scene.toolBurst(JamJuicer::kJarMouth, 1);
  scene.praise.appritiationSound();

  // The changeover runs on one clock: the old panel sinks from 2.4 to 2.7, rises again from 3 to
  // 3.3, and the mix-ins grow on it from 3.4.
  ExitToolPanel(2);
  plates.vanish(2, *chosenPlate);
  panelPage = Page::MixIns;
  EnterToolPanel(3, "ph6_PUT THEM IN THE MIXER .mp3");
  mixIns.growIn(3.4f);
  scene.pointAt(kTakeMilk, 4);
}

void Mixing::putPlateBack() {
  std::exchange(heldPlate, nullptr)->goHome();
  scene.lockTouch(0.3f);
  closeLid();
  scene.pointAt(kTakePlate);
}

void Mixing::pickMixIn() {
  if (!mixIns.pick()) return;
  // The arrow over the milk may be still to come.
  scene.stopActions();
  openLid();
}

void Mixing::lockMixIns() {
  panelPage = Page::Locked;
  // No touch will ever reach this page again, so nothing may stay in her hand.
  if (mixIns.putBack()) closeLid();
  scene.phaseBurst(0.3f);
  scene.DisableTouch();
  // Touch comes back well before the switch is armed at 3, but the locked page leaves nothing on
  // the panel to pick up.
  scene.timers().once("EnableTouch", 1, [this] { scene.EnableTouch(); });
  scene.partSwitch.in(3, [this] { armSwitch(); });
}

void Mixing::armSwitch() {
  Bg_ObjectSound();
  ExitToolPanel(0.2f);
  mixIns.shrinkAway(0.2f);
  juicer.arm();
  // The condition keeps the arrow away if she has found the switch by herself before it was due.
  scene.pointAtIf(kPressSwitch, 0.5f, [this] { return !juicer.mixerRunning(); });
  scene.praise.sayIfFree("Ph2_SWITCH ON THE MIXER .mp3", 1.7f);
}

void Mixing::switchOn() {
  juicer.switchOn(chosenPlate->fruit, [this] {
    scene.pointAt(kPressSwitch);
    scene.praise.sayIfFree("Ph6_SWITCH OFF THE MIXER .mp3", 1.85f);
  });
  for (Sprite* piece : chosenPlate->pieces) piece->run(scaleTo(0.3f, 0));
  mixIns.blend();
}

void Mixing::switchOff() {
  juicer.switchOff([this] {
    poured(chosenPlate->fruit);
    scene.praise.appritiationSound();
  });
  // The froth stays while the jar empties and is gone at 2.7.
  for (Sprite* froth : {&juicer.jarTop, &juicer.jarTop2}) {
    froth->run(sequence(delay(2.2f), fadeOut(0.5f), hideSelf()));
  }
}

}  // namespace tortelane::sandwich
