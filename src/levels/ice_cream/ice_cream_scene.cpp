/*
 * Strings the stages together: a stage reports through its callback, and the handler makes the
 * next one the currentStep and times the old props' exit against the new ones' entry, until
 * DoneView starts the finale. The waits build on durations inside the stages, so a change there
 * has to be matched here. The glass belongs to the milk stage but serves until the pieces are in.
 */
#include "levels/ice_cream/ice_cream_scene.h"

namespace tortelane {
namespace {

constexpr Vec2 kPopsInFrom{0.490184f, 0.63764f};

}  // namespace

IcecreamView::IcecreamView()
    : milk(*this, [this] { milkPoured(); }),
      fruitBoard(*this, [this] { partSwitch.in(3.2f, [this] { fruitChopped(); }); }),
      dish(*this, [this] { piecesAdded(); }),
      blender(*this, [this] { partSwitch.in(0.5f, [this] { blended(); }); }),
      freezer(*this, blender, [this] { partSwitch.in(6, [this] { frozen(); }); }),
      decoration(*this, [this] { DoneView(); }) {
  popIn();
  currentStep = &milk;
  timers().once("GlassEntry", 1.1f, [this] { milk.glass().GlassEntry(); });
  timers().once("MilkEntry", 1.5f, [this] { milk.MilkEntry(); });
  // The last carton is in place after 1.5 + 0.8 + 0.3 = 2.6 s, inside this lock.
  TouchOff(3);
  Start_Vocal();
}

void IcecreamView::popIn() {
  setAnchor(kPopsInFrom);
  setScale(0);
  audio().play("pop Up open.mp3");
  run(ease(backInOut, scaleTo(1, {globals.BtnScaleY, 1})));
}

void IcecreamView::Start_Vocal() {
  StartSound("TIME TO MAKE SOME ICE CREAM.mp3", 1);
  StartSound("POUR SOME MILK IN THE GLASS.mp3", 3.5f);
}

void IcecreamView::milkPoured() {
  currentStep = &fruitBoard;
  partSwitch.in(1, [this] { ExitEffectFirstStage(); });
}

void IcecreamView::ExitEffectFirstStage() {
  milk.MilkExit();
  timers().once("ExitIceGlass", 0.5f, [this] { milk.glass().ExitIceGlass(); });
  fruitBoard.popIn();
}

void IcecreamView::fruitChopped() {
  fruitBoard.KnifeExit();
  // The board is parked after 0.4 s. The glass then needs 0.3 s and stands by the time the dish
  // enters at 1 s.
  timers().once("GlassEntry", 0.7f, [this] { milk.glass().GlassEntry(); });
  partSwitch.in(1, [this] {
    currentStep = &dish;
    dish.DishEntry(fruitBoard.flavour());
  });
}

void IcecreamView::piecesAdded() {
  currentStep = &blender;
  StartSound("MIX IT WELL WITH THE BLENDER .mp3", 2);
  StartSound("SWITCH IT ON .mp3", 4);
  TouchOff(4.5f);
  partSwitch.in(1.3f, [this] {
    milk.glass().GlassExit();
    blender.appear(fruitBoard.flavour());
  });
}

void IcecreamView::blended() {
  currentStep = &freezer;
  blender.JuicerExitEffect();
  partSwitch.in(0.8f, [this] { freezer.FreezerEntry(); });
}

void IcecreamView::frozen() {
  currentStep = &decoration;
  freezer.FreezerExitEffect();
  // Only now, since the freezer works with the blender it was given.
  blender.leave();
  decoration.growIn();
}

void IcecreamView::DoneView() {
  StartSound("VERY TEMPETING .mp3", 2.5f);
  arrowHint().HideHint();
  finale.start({});
}

void IcecreamView::onTouchesMoved() {
  if (currentStep != &dish || dish.dragging()) settingPanel.HideSettingPanel();
  Stall::onTouchesMoved();
}

void IcecreamView::onTouchesEnded() {
  // A drag that misses in FruitBoard or FruitDish doesn't take the ring away itself, so the end of
  // the touch does it here.
  HideRoundHint();
  settingPanel.ShowSettingPanel();
  Stall::onTouchesEnded();
}

}  // namespace tortelane
