/*
 * Describes five tools for the batter bowl and gathers them, with their arrows and delays, into
 * the one constant `kBatter`. The donut scene passes that recipe to its `BatterBowl` step, which
 * gets all its donut values through it. The praise travels as a function pointer, and the syringe
 * step calls the same function.
 */
#pragma once

#include "levels/common/batter/batter_bowl.h"

/// Part 1: the donut's values for the batter bowl.
namespace tortelane::donut {

/// For milestones, whatever else is being said.
constexpr std::string_view kPraise[] = {"ph1_p1_WOW .mp3", "ph1_p1_BEAUTIFUL .mp3",
                                        "ph1_p1_SO NICE .mp3", "ph1_p1_VERY GOOD .mp3"};

// Inline because more than one source file includes this header.
inline void Appreciation_sound_p4() { PraiseVoice::sayOneOf(kPraise); }

constexpr DragToTarget::Tool kFlour{
    .picture = "ph1_p1_Flour-Packet-On-Table.png",
    .heldPicture = "ph1_p1_Flour-Packet-On-Table_without_shdw.png",
    .home = {855, 353},
    .followOffset = {0, 100},
    .target = {511, 541, 10, 10},
    .prompt = "ph1_p1_TAKE SOME FLOUR IN THE BOWL .mp3",
    .arrowWhileHeld = {{455, 583}},
    .arrowAtHome = {{865, 549}},
};

constexpr DragToTarget::Tool kSugar{
    .picture = "Ph3_p2_Sugar-packet-on-Table.png",
    .home = {853, 308},
    .followOffset = {0, 100},
    .target = {511, 541, 10, 10},
    .prompt = "ph1_p1_ADD SOME SUGAR TO IT .mp3",
    .arrowWhileHeld = {{451, 583}},
    .arrowAtHome = {{860, 496}},
};

constexpr DragToTarget::Tool kJug{
    .picture = "NewjugWithSshadow.png",
    .heldPicture = "NewJugUse.png",
    .home = {853, 400},
    .followOffset = {0, 50},
    .target = {511, 541, 5, 5},
    .prompt = "ph1_p1_ADD SOME WATER .mp3",
    .arrowWhileHeld = {{454, 595}},
    .arrowAtHome = {{824, 586}},
};

constexpr DragToTarget::Tool kEgg{
    .picture = "ph1_p1_Egg-brk-step-1.png",
    .heldPicture = "ph1_p1_Egg-brk-step-1_1.png",
    .home = {867, 310},
    .followOffset = {0, 25},
    .target = {511, 541, 5, 5},
    .prompt = "ph1_p1_ADD AN EGG TO IT .mp3",
    .arrowWhileHeld = {{446, 587}},
    .arrowAtHome = {{864, 432}},
};

// The four ingredients aim at 511, 541 with boxes of 5 or 10. The mixer aims further left, takes a
// box of 70 and sets a probe of its own.
constexpr DragToTarget::Tool kMixer{
    .picture = "ph1_p1_Mixer.png",
    .home = {845, 460},
    .followOffset = {0, -20},
    .target = {471, 539, 70, 70},
    .probe = {150, 150},
    .prompt = "ph1_p1_MIX THE BATTER WELL .mp3",
    .arrowWhileHeld = {{446, 587}},
    .arrowAtHome = {{834, 487}, 308, BobUpLeft},
};

// Designated initialisers must keep the order in which the struct declares its members, so a new
// value can't be added just anywhere. `flourSetDown` is read from `kFlour.home`, so moving the
// packet's home moves both.
constexpr BatterBowl::Recipe kBatter{
    .flour = kFlour,
    .sugar = kSugar,
    .jug = kJug,
    .egg = kEgg,
    .mixer = kMixer,
    .firstArrowAfter = 1,
    .flourSetDown = kFlour.home,
    .jugArrowAfter = 4.3f,
    .eggInBowlArrow = {{470, 636}},
    .mixerLock = 0.5f,
    .stirArrow = {{470, 592}, 307, BobUpLeft},
    .stirArrowAfter = 1,
    .stirArrowLayer = 1,
    .praise = Appreciation_sound_p4,
};

}  // namespace tortelane::donut
