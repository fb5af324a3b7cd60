#pragma once

#include "levels/pancake/mixing/bowl_pour.h"
#include "levels/pancake/mixing/egg.h"
#include "levels/pancake/mixing/mixing.h"
#include "levels/pancake/spoonful.h"

namespace tortelane {

/// The pancakes' second scene: an egg and more cocoa go in, and the two bowls become one batter.
class cake_view_part2 : public pancake::Kitchen {
 public:
  static ScenePtr scene() { return makeScene<cake_view_part2>(); }
  cake_view_part2();

 private:
  void start_touch() { mixer.silence(); }
  void re();
  void Scene_Replace();

  // In drawing order.
  pancake::MediumBowl mediumBowl;
  pancake::Egg egg;
  pancake::MainBowl mainBowl;
  pancake::BowlPour pour;
  pancake::Spoonful cocoaSpoon;
  pancake::Mixer mixer;
  pancake::FirstMixing firstMixing;
  pancake::FinalMixing finalMixing;
};

}  // namespace tortelane
