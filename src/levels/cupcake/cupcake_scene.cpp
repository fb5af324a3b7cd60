/*
 * Runs the cupcake level as a chain of steps in one scene. Each setup method begins a step and
 * gives it a callback, which schedules the part switch or, in part 4, starts the garnish and at
 * last the finale. The same `bakeware` sprites serve from part 2 to the end, so the later setups
 * need part 2 to have run.
 */
#include "levels/cupcake/cupcake_scene.h"

#include "levels/common/scenery/kitchen_backdrop.h"
#include "levels/cupcake/baking.h"
#include "levels/cupcake/batter.h"
#include "levels/cupcake/cup_moulds.h"
#include "levels/cupcake/garnish.h"
#include "levels/cupcake/icing.h"

namespace tortelane {
namespace {

// The coin is tossed when the action is built, not when it plays, and picks between two wordings
// of the second line.
Action timeToBake() {
  return sequence(FxSoundAction::create("ph4_TIME TO BAKE THEM .mp3", 1.46f), delay(0.3f),
                  dice().coin() ? FxSoundAction::create("ph4_OPEN THE DOOR OF THE OVEN .mp3", 1.95f)
                                : FxSoundAction::create("ph4_OPEN THE DOOR .mp3", 1.28f));
}

}  // namespace

Phase_4_Cupcake_View::Phase_4_Cupcake_View()
    : FourPartScene("tortelane : Phase_4_Cupcake_View"),
      props{&addSprite(KitchenBackdrop::kStandingProps[0]),
            &addSprite(KitchenBackdrop::kStandingProps[1])} {
  // Started here and not in a base constructor, where virtual calls would not yet reach the
  // overrides of this class.
  start();
}

void Phase_4_Cupcake_View::Setup_Background() {
  auto& bowl = beginStep<BatterBowl>(cupcake::kBatter, [this] {
    partSwitch.in(1.4f, [this] {
      lockTouch(1.4f);
      Full_screen_Particle(1.2f);
    });
  });
  bowl.own(worktop.cloth);
  for (Sprite* knife : worktop.knives) bowl.own(*knife);
}

void Phase_4_Cupcake_View::Setup_Background_Part2() {
  // The optional must be filled before `layTable`, which dereferences it.
  Create_Cup();
  layTable();
  auto& moulds = beginStep<cupcake::CupMoulds>(*bakeware, [this] {
    partSwitch.in(0.8f, [this] {
      hideAllHints();
      Full_screen_Particle(1);
    });
  });
  moulds.own(worktop.table);
  for (Sprite* prop : props) moulds.own(*prop);
}

void Phase_4_Cupcake_View::Setup_Background_Part3() {
  worktop.background.setPicture("CupCakeBG2.png");
  beginStep<cupcake::Baking>(*bakeware,
                             [this] { partSwitch.in(4, [this] { Full_screen_Particle(1); }); });
}

void Phase_4_Cupcake_View::Setup_Background_Part4() {
  layTable();
  auto& icing = beginStep<cupcake::Icing>(bakeware->cups,
                                          [this](float wait) { Panel_Create_part4(wait + 0.3f); });
  // Set in time for `Panel_Create_part4`, since the icing calls back only from a touch.
  toolPanel = &icing.toolPanel;
}

void Phase_4_Cupcake_View::Panel_Create_part4(float wait) {
  auto& garnish = beginStep<cupcake::Garnish>(bakeware->cups, wait, [this] {
    finale.start({.voice = "ph4_THE AWESOME CUP CAKES ARE READY .mp3"});
  });
  garnish.own(*toolPanel);
}

void Phase_4_Cupcake_View::layTable() {
  // Part 3 sets another picture, so part 4 has to bring the kitchen back.
  worktop.background.setPicture(Worktop::kKitchen);
  worktop.table.setPosition(kCentre);
  bakeware->layOut();
}

void Phase_4_Cupcake_View::FirstTime_Start_Sound(Part part) {
  // Cuts off whatever the last part was still saying, so that two voices don't overlap.
  audio().stopAll();
  switch (part) {
    case Part::Batter: return run(playSound("ph4_TIME TO MAKE YUMMY CUP CAKES.mp3"));
    case Part::Moulds: return run(playSound("ph4_TAKE YOUR FAVORUTE CUP CAKE MOULD .mp3"));
    case Part::Cooking: return run(timeToBake());
    case Part::Decoration: return run(playSound("ph4_ADD YOUR FAVORITE ICING TO IT .mp3"));
    case Part::Dining: return;
  }
}

void Phase_4_Cupcake_View::serve() {
  // A page's arrow may still have been on its way when the tools went.
  hideAllHints();
  bakeware->serve();
}

}  // namespace tortelane
