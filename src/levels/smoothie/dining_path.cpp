// What the finish buttons would do: skip a scene, or serve the smoothie. They have no size, so none
// of this runs in play.

#include <utility>

#include "levels/smoothie/cutting_scene.h"
#include "levels/smoothie/decoration_scene.h"
#include "levels/smoothie/juicer_scene.h"

namespace tortelane {
namespace smoothie {
namespace {

constexpr int kServingZ = 505;
constexpr Vec2 kWaitingPlace{10, -150};
constexpr Vec2 kFromFinger{-510, -270};
constexpr Vec2 kProbeOffset{425 + kI5_Width, 490};
constexpr Rect kGuest{500, 0, 25, 10};
constexpr Vec2 kServingPoints[] = {{100.87f, -108.65f},
                                   {95.87f, -97.62f},
                                   {95.87f, -128.59f},
                                   {95.81f, -135.56f},
                                   {100.79f, -95.62f}};
constexpr Vec2 kClearedAway{-1499, -150};

/// The glass, at half its size, is carried to a guest, who empties it.
class Serving : public KitchenStep {
 public:
  // Raising, halving and placing are done on the layer, so what lies on it keeps its arrangement.
  Serving(LevelSceneFrame& scene, const Counter& counter, const Glass& glass)
      : KitchenStep(scene), counter(counter), glass(glass) {
    glass.showStraw();
    glass.layer.setZ(kServingZ);
    glass.layer.setScale(0.5f);
    glass.layer.setPosition(kWaitingPlace);
  }

  void onTouchesBegan() override {
    // The layer is moved and halved, so the touch is turned into its coordinates before the glass
    // is tested.
    held = glass.glassFront.holds(glass.layer.fromParent(scene.touchPoint));
    if (held) glass.glassShadow.hide();
  }

  void onTouchesMoved() override {
    if (!held) return;
    glass.layer.setPosition(scene.touchPoint + kFromFinger);
    if (counter.reach(glass.layer.position() + kProbeOffset, 1).meets(kGuest)) serve();
  }

  void onTouchesEnded() override {
    // Lifting a finger that did not hold the glass changes nothing; the exchange also clears the
    // flag for the next touch.
    if (!std::exchange(held, false)) return;
    counter.probe.park();
    glass.layer.setPosition(kWaitingPlace);
    glass.glassShadow.show();
  }

 private:
  void serve() {
    scene.arrowHint().HideHint();
    scene.stopActions();
    scene.DisableTouch();
    // Glass numbers start at 1 and the table at 0, so glass 5 stands at (100.79, -95.62). A number
    // outside 1 to 5 would read past the table.
    glass.layer.setPosition(kServingPoints[glass.number - 1]);
    glass.glassShadow.show();
    glass.drinkUp();
    // The wait of 2 outlasts the drinking: a full glass starts to sink at 0.5 and is empty at 1.5.
    glass.layer.run(sequence(delay(2), moveTo(0.9f, kClearedAway)));
    scene.timers().once("Go_charater", 1, Go_charater);
  }

  static void Go_charater() {}

  const Counter& counter;
  const Glass& glass;
  bool held = false;
};

}  // namespace

void Glass::drinkUp() const {
  // Copied, so that the four extra sprites do not enter the glass's own list.
  std::vector<Sprite*> toppings = sprinkles;
  toppings.insert(toppings.end(), {&cream, &juiceTop, &fruitOnGlass, &fruitBeforeRim});
  for (Sprite* topping : toppings) topping->run(sequence(delay(0.5f), hideSelf()));
  for (ProgressBar* fill : juiceFills) {
    // Only a fill of 98 or more is seen to sink; one at 60 drops to 0 at once.
    fill->percent() >= 98 ? fill->run(sequence(delay(0.5f), progressTo(1, 0)))
                          : fill->setPercent(0);
  }
}

}  // namespace smoothie

void SmoothieView::Open_Lodding_Screen() {
  phaseBurst(0);
  globals.selectedLoddingObj = dice().from(1, 8);
  partSwitch.in(5, [this] { goToNextPart(); });
}

void SmoothieView::goToNextPart() { engine().replaceScene(Phase_2_Smoothie_View::createScene()); }

void Phase_2_Smoothie_View::Open_Lodding_Screen() {
  globals.selectedLoddingObj = dice().from(1, 8);
  partSwitch.in(5, [this] { goToNextPart(); });
}

void Phase2_Smoothie_Decoration_View::openDinning() {
  globals.isComeFromPhase = 1;
  // The button has already waited 1, so the serving begins 5 after the press.
  timers().once("openDinning1", 4, [this] { openDinning1(); });
}

void Phase2_Smoothie_Decoration_View::openDinning1() {
  settingPanel.park();
  doneButton->park();
  // An empty optional must not be dereferenced, and the glass exists only after pourInto.
  if (glass) beginStep<smoothie::Serving>(counter, *glass);
}

void Phase2_Smoothie_Decoration_View::Open_Lodding_Screen() {
  partSwitch.in(5, [this] { Close_Lodding_Screen(); });
}

}  // namespace tortelane
