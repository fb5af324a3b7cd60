/*
 * Describes the small bowls and their spoons as constant data: the pictures and their z, the load
 * on the spoon, where it pours, and how it is dragged. The three on the right build their handling
 * with one helper, while the pink one spells out its own. The z values count against those of the
 * other sprites on the table, so a change to one bowl has to be checked against its neighbours and
 * the main bowl.
 */
#pragma once

#include "levels/pancake/spoonful.h"

/// The four small bowls of the batter scene.
namespace tortelane::pancake {

// The spoons' bursts and the cocoa's reward share this point.
constexpr Vec2 kOverMainBowl{522, 370};

/// The three spoons on the right differ only in their arrows.
constexpr DraggedTool::Handling fromTheRight(Arrow atHome, Arrow whileHeld, float nextAfter = 1) {
  // The probe starts at the same offset as the tool, so the test is made where the spoon is drawn
  // and not under the finger. A finger at (700, 440) puts the spoon at (610, 380); the probe then
  // covers x 610 to 660 and y 380 to 430 and meets the target. No prompt is set, so picking up one
  // of these spoons says nothing.
  return {.arrowAtHome = atHome,
          .arrowWhileHeld = whileHeld,
          .homeArrowAfter = 1,
          .followOffset = {-90, -60},
          .probe = {-90, -60, 50, 50},
          .target = {603, 376, 50, 50},
          .nextAfter = nextAfter};
}

// This bowl stands left of the main bowl, so the spoon is held to the right of the finger: a
// finger at (400, 460) puts it at (500, 380), inside the target. From back to front the z values
// run 2, 4, 5 and 6, which sets the filling and the spoon inside the bowl. Its pourZ equals the
// default heldZ.
constexpr Spoonful::Setting kPinkSpoon{
    .back = {"pancake_pinkbowlBack.png", {418, 209}, 2},
    .front = {"pancake_pinkbowlFront.png", {418, 209}, 6},
    .filling = {"pancake_pinkbowlFill.png", {418, 209}, 4},
    .spoon = {"pancake_pinkbowlSpoon.png", {420, 207}, 4},
    .cover = {"pancake_pinkbowlSpoon_Cover.png", {415, 214}, 5},
    .load = {.picture = "pancake_pinkbowlSpoon_Use.png", .at = {}, .rotation = 60},
    .loadShare = {1 / 1.8f, 1 / 2.2f},
    .pourAt = {463, 379},
    .pourZ = 50,
    .burstAt = kOverMainBowl,
    .handling = {.arrowAtHome = {{302, 225}, 226, BobNone},
                 .arrowWhileHeld = {{519, 451}},
                 .homeArrowAfter = 1,
                 .followOffset = {100, -80},
                 .probe = {100, -80, 50, 50},
                 .target = {456, 376, 50, 50},
                 .prompt = Prompt{Topic::Flour, "5 add some flour to it.mp3", 1.62f},
                 .nextAfter = 1},
};

// The blue and the glass bowl use z 7 to 10 and are drawn over the orange one, which uses 2 to 6
// and stands higher on the screen. In loadShare the f of 3.f is needed: 1 / 3 would be an integer
// division and give 0.
constexpr Spoonful::Setting kBlueSpoon{
    .back = {"pancake_bluebowlBack.png", {652, 197}, 7},
    .front = {"pancake_bluebowlFront.png", {652, 197}, 10},
    .filling = {"pancake_bluebowlFill.png", {654, 198}, 8},
    .spoon = {"pancake_bluebowlSpoon.png", {654, 197}, 8},
    .cover = {"pancake_bluebowlSpoon_Cover.png", {655, 201}, 9},
    .load = {"pancake_bluebowlSpoon_Use.png", {}},
    .loadShare = {1 / 3.f, 1 / 2.2f},
    .pourAt = {594, 375},
    .pourZ = 8,
    .burstAt = kOverMainBowl,
    .handling = fromTheRight({{768, 211}, 133, BobDownRight}, {{524, 461}}),
};

// It pours at the same point as the blue and the orange spoon, 72 to the right of the burst. Its
// pourZ of 4 is below the front of the main bowl, which has z 5, while the blue spoon's 8 is above
// it.
constexpr Spoonful::Setting kGlassSpoon{
    .back = {"pancake_glassbowlBack.png", {870, 192}, 7},
    .front = {"pancake_glassbowlFront.png", {870, 192}, 10},
    .filling = {"pancake_glassbowlFill.png", {870, 192}, 8},
    .spoon = {"pancake_glassbowlSpoon.png", {869, 192}, 8},
    .cover = {"pancake_glassbowlSpoon_Cover.png", {870, 192}, 9},
    .load = {"pancake_glassbowlSpoon_Use.png", {}},
    .loadShare = {1 / 1.5f, 1 / 1.6f},
    .pourAt = {594, 375},
    .pourZ = 4,
    .burstAt = kOverMainBowl,
    .handling = fromTheRight({{870, 309}, 296, BobUpLeft}, {{523, 462}}),
};

// This spoon comes last in the batter scene, so its shorter nextAfter is the wait before the
// kitchen's closing callback, not before another arrow. The arrow's 394 degrees are a full turn
// and 34 more.
constexpr Spoonful::Setting kOrangeSpoon{
    .back = {"pancake_orangebowlBack.png", {746, 292}, 2},
    .front = {"pancake_orangebowlFront.png", {746, 292}, 6},
    .filling = {"pancake_orangebowlFill.png", {746, 295}, 4},
    .spoon = {"pancake_orangebowlSpoon.png", {745, 291}, 4},
    .cover = {"pancake_orangebowlspoon_cover.png", {736, 295}, 5},
    .load = {"pancake_orangebowl_Spoon_Use.png", {}, 4},
    .loadShare = {1 / 2.4f, 1 / 2.2f},
    .pourAt = {594, 375},
    .pourZ = 4,
    .burstAt = kOverMainBowl,
    .handling = fromTheRight({{744, 323}, 394, BobUpLeft}, {{527, 461}}, 0.5f),
};

}  // namespace tortelane::pancake
