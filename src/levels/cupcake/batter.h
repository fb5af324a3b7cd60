/*
 * Supplies the batter bowl with the cupcake's values: five tools to drag, their prompts and
 * arrows, and the timings around them. `kBatter` gathers them into the one recipe that the scene
 * hands to `BatterBowl`, so the constants it names must be defined above it. Fields that a tool
 * leaves out keep the defaults of `DragToTarget::Tool`.
 */
#pragma once

#include "levels/common/batter/batter_bowl.h"

/// Part 1: the cupcake's values for the batter bowl.
namespace tortelane::cupcake {

/// For the first crack and the third stir, whatever else is being said.
constexpr std::string_view kPraise[] = {"ph1_p1_WOW .mp3",    "ph4_GREAT .mp3",
                                        "ph4_TERRIFIC .mp3",  "ph4_EXCELLENT .mp3",
                                        "ph4_FANTASTIC .mp3", "ph4_WONDERFUL.mp3"};

// Has no parameters and no state, so that `kBatter` can hold it as a constant.
inline void Appreciation_sound_p4() { PraiseVoice::sayOneOf(kPraise); }

// The home is 70 higher than `flourSetDown` in `kBatter`, so a change to one place calls for a
// look at the other.
constexpr DragToTarget::Tool kFlour{
    .picture = "ph1_p1_Flour-Packet-On-Table.png",
    .heldPicture = "ph1_p1_Flour-Packet-On-Table_without_shdw.png",
    .home = {853, 353},
    .followOffset = {0, 100},
    .target = {511, 541, 10, 10},
    .prompt = "ph1_p1_TAKE SOME FLOUR IN THE BOWL .mp3",
    .arrowWhileHeld = {{451, 590}},
    .arrowAtHome = {{865, 544}},
    .pictureBackAfter = 0,
};

constexpr DragToTarget::Tool kSugar{
    .picture = "Ph3_p2_Sugar-packet-on-Table.png",
    .heldPicture = "Ph3_p2_Sugar-packet-on-Table_shdw.png",
    .home = {853, 283},
    .followOffset = {0, 100},
    .target = {511, 541, 10, 10},
    .prompt = "ph1_p1_ADD SOME SUGAR TO IT .mp3",
    .arrowWhileHeld = {{475, 599}},
    .arrowAtHome = {{852, 478}},
    .pictureBackAfter = 0,
    .arrowBackAfter = 0.3f,
};

// The target sits at {511, 541} as for the flour and the sugar, but is 5 by 5 where theirs is 10
// by 10.
constexpr DragToTarget::Tool kJug{
    .picture = "NewjugWithSshadow.png",
    .heldPicture = "Newjug.png",
    .home = {853, 400},
    .followOffset = {0, -50},
    .target = {511, 541, 5, 5},
    .prompt = "ph4_POUR SOME WATER IN IT .mp3",
    .arrowWhileHeld = {{471, 620}},
    .arrowAtHome = {{831, 578}},
    .pictureBackAfter = 0,
    .arrowBackAfter = 0.3f,
};

constexpr DragToTarget::Tool kEgg{
    .picture = "ph1_p1_Egg-brk-step-1.png",
    .heldPicture = "ph1_p1_Egg-brk-step-1_shdw.png",
    .home = {867, 310},
    .followOffset = {0, 25},
    .target = {511, 541, 5, 5},
    .prompt = "ph4_TAKE AN EGG .mp3",
    .arrowWhileHeld = {{474, 578}},
    .arrowAtHome = {{865, 431}},
    .pictureBackAfter = 0,
    .arrowBackAfter = 0.3f,
};

// Has a target of 70 by 70 and a probe of its own, where the other four have small targets and the
// default probe.
constexpr DragToTarget::Tool kMixer{
    .picture = "ph1_p1_Mixer.png",
    .home = {845, 460},
    .followOffset = {0, -20},
    .target = {471, 539, 70, 70},
    .probe = {150, 150},
    .prompt = "ph1_p1_MIX THE BATTER WELL .mp3",
    .arrowWhileHeld = {{474, 587}},
    .arrowAtHome = {{850, 506}, 315, BobUpLeft},
    .arrowBackAfter = 0.3f,
};

// The fields must stay in the order in which `Recipe` declares them, or this does not compile.
constexpr BatterBowl::Recipe kBatter{
    .flour = kFlour,
    .sugar = kSugar,
    .jug = kJug,
    .egg = kEgg,
    .mixer = kMixer,
    .firstArrowAfter = 0,
    .flourSetDown = {853, 283},
    .jugArrowAfter = 4.6f,
    .eggInBowlArrow = {{468, 601}},
    .mixerLock = 1.5f,
    .stirArrow = {{474, 587}, 305, BobUpLeft},
    .stirArrowAfter = 2,
    .stirArrowLayer = 0,
    .praise = Appreciation_sound_p4,
};

}  // namespace tortelane::cupcake
