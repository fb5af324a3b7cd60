/*
 * Builds the sprites of the two mixing bowls and keeps references to them for the steps to
 * animate. The medium bowl's parts share one layer and can be moved as a whole, while the main
 * bowl's parts go straight into the scene.
 */
#include "levels/pancake/mixing/bowls.h"

namespace tortelane::pancake {
namespace {

constexpr Vec2 kMediumBowl{307, 178};
constexpr Vec2 kMainBowl{525, 233};
// An opacity of 0: the sprite is in place from the start and stays unseen until something fades it
// in.
constexpr int kNotYet = 0;

// All contents have z 8, between the back (7) and the front (10) of the bowl. Among themselves the
// order of adding decides, so the mixed filling covers milk and egg.
constexpr SpriteLayout inMediumBowl(std::string_view picture, int opacity = 255) {
  return {.picture = picture, .at = {308, 181}, .z = 8, .opacity = opacity};
}

constexpr SpriteLayout ofMainBowl(std::string_view picture, int z, int opacity = 255) {
  return {.picture = picture, .at = kMainBowl, .z = z, .scale = 1.15f, .opacity = opacity};
}

}  // namespace

MediumBowl::MediumBowl(Node& scene)
    : bowlContainer(scene.add<Layer>(0)),
      back(bowlContainer.addSprite({kStanding, kMediumBowl, 7})),
      front(bowlContainer.addSprite({"pancake_mediumbowlFront.png", kMediumBowl, 10})),
      milk(bowlContainer.addSprite(inMediumBowl("pancake_mediumbowlFill.png"))),
      egg(bowlContainer.addSprite(inMediumBowl("pancake_mediumbowlEgg.png", kNotYet))),
      mixed(bowlContainer.addSprite(
          inMediumBowl("pancake_mediumbowl_Fill_After_Shake.png", kNotYet))) {}

// The back, the dry mix and the batter share z 1, so the batter, added after the dry mix, hides it
// as it fades in. Cocoa and egg mixture lie above them at z 3, still behind the front at 10.
MainBowl::MainBowl(Node& scene)
    : back(scene.addSprite(ofMainBowl("pancake_mainbowlBack.png", 1))),
      dryMix(scene.addSprite({"pancake_mainbowlFill.png", kMainBowl, 1})),
      batter(scene.addSprite(ofMainBowl("pancake_mainbowlFinal.png", 1, kNotYet))),
      front(scene.addSprite(ofMainBowl("pancake_mainbowl_Front.png", 10))),
      cocoa(scene.addSprite(ofMainBowl("pancake_chocopowder.png", 3, kNotYet))),
      eggMixture(scene.addSprite(ofMainBowl("pancake_eggpouring.png", 3, kNotYet))) {}

}  // namespace tortelane::pancake
