/*
 * Fits the juicer with fixed places, a jug, and a jar whose contents can be seen to sink. blend()
 * and pour() are called by the base class from switchOn() and switchOff(): the first picks the
 * pictures for the fruit, the second starts the draining and the filling. Those run as separate
 * actions on their own clocks, timed from the press of the switch.
 */
#include "levels/common/appliances/large_juicer.h"

#include "levels/common/batter/sugar_stream.h"

namespace tortelane {
namespace {

constexpr JuicerMixer::Layout kMachine{
    .jarFront = {{470, 466}, 6},
    .body = {{472, 464}, 7},
    .switchButton = {{469, 278}, 7},
    .capClosed = {{466, 666}, 8},
    .capOpen = {{592, 803}, 8},
    .jarPieces = {{466, 462}, 5},
    .juiceFlow = {{461, 481}, 7},
    .scale = LargeJuicer::kScale,
    .streamReach = 100,
    .streamRest = 1,
};

// Anchored at its foot, so that scaling makes the level rise and sink instead of shrinking towards
// the middle.
constexpr SpriteLayout kJarFill{.picture = "Ph2_p2_Fruit_0-Fill.png",
                                .at = {476, 499},
                                .z = 4,
                                .anchor = {0.5f, 0},
                                .scale = {1, LargeJuicer::kScale},
                                .visible = false};
constexpr SpriteLayout kJarTop{.picture = "Ph2_p2_Fruit_0-Top.png",
                               .at = {461, 515},
                               .z = 3,
                               .anchor = {0.5f, 0},
                               .visible = false};
constexpr SpriteLayout kJugJuiceTop{.picture = "Ph2_p2_Fruit_5-Juice-Top.png",
                                    .at = {97, 52},
                                    .scale = {0.8f, 1},
                                    .visible = false};

}  // namespace

LargeJuicer::LargeJuicer(LevelSceneFrame& scene, Vec2 jugAt)
    : JuicerMixer(scene, kMachine),
      jug(scene, jugAt, 7, 9, kScale),
      jarFill(addPart(kJarFill)),
      jarTop(addPart(kJarTop)),
      jugJuiceTop(jug.back.addSprite(kJugJuiceTop)) {
  // The jug adds its sprites to the scene itself, so they are listed here for clearAway() to park.
  // The juice top and the fill are children of the jug's back.
  own(jug.back);
  own(jug.front);
  // Of equal z, so it must come again after the jug's back for the stream to fall inside the jug.
  juiceFlow.reparent(scene, juiceFlow.z());
}

void LargeJuicer::trickle(std::string_view grainPicture, int z,
                          std::span<const Vec2> points) const {
  pourSugarGrains(scene, grainPicture, z, points, 0.2f);
}

void LargeJuicer::blend() {
  // The fill is still hidden here; it is made ready at full height for pour() to show.
  jarFill.setScale(kScale);
  jarFill.setPicture(ofFruit("Ph2_p2_Fruit_{}-Fill.png"));
  jarTop.setPicture(ofFruit("Ph2_p2_Fruit_{}-Top.png"));
}

void LargeJuicer::pour() {
  jarFill.show();
  // The jar is empty at 2.2 + 3 = 5.2 s. The last step restores the scale out of sight, ready for
  // another round.
  jarFill.run(sequence(delay(2.2f), scaleTo(3, 0), hideSelf(), scaleTo(0, kScale)));
  // The jug fills from 2 s to 7 s, so it is still at about 80 percent when `poured` is called at 6
  // s.
  jug.fillWith(fruit());
  jugJuiceTop.setPicture(ofFruit("Ph2_p2_Fruit_{}-Juice-Top.png"));
  jugJuiceTop.run(sequence(delay(4.3f), fadeIn(0.6f), showSelf()));
}

}  // namespace tortelane
