#pragma once

#include <array>
#include <string>

#include "engine/ports/speaker.h"

namespace tortelane {

/// All that scenes share. Nothing here is saved: it lasts as long as the process.
struct Globals {
  // The way through the levels.

  /// The level chosen on the map, 1 to 10. After a finished recipe it already names the next.
  int whichLevel = 1;
  /// The map is entered right after a finished recipe, so the pin walks on from it.
  bool spine_flag = false;
  bool is_Level_got_Price = false;
  bool IsMainlevelload = false;
  /// The segment won on the last spin of the prize wheel.
  int temp_string = -1;

  // Sound and language.

  bool music = true;
  bool effects = true;
  /// The settings panel's own effects flag.
  bool sfx = true;
  /// Effects that must not outlive their scene: the pancake's opening line and the jelly's loops.
  EffectId stop_sound = 0;
  EffectId mixture_run = 0;
  int LanguageID = 10;

  // The screen. Start-up always chooses the wide one.

  bool isIphone = false;
  bool isIphone5 = false;
  int I5_Width = 0;
  /// Despite its name, the x scale to which the ice cream scene grows.
  float BtnScaleY = 1;
  float ScalePixels = 100;

  // Choices carried from one scene of a recipe to the next.

  /// Entries 1 to 3 are the fruits cut for the smoothie, in turn.
  std::array<int, 10> Phase2_SelectedFruits{};
  int Ph_5_7_SelectedFruits = 1;
  int Ph_6_SelectedBread = 1;
  int currentPhase = 0;
  /// The ice cream's decoration.
  std::array<int, 50> Return_values{};

  // From the Java side.

  std::string MoreAppPath;
  bool isMoreAppShowFromService = false;
  bool isshowFullAdAtLevelScreenFromService = false;

  // Written on the way out of a scene, and read by nothing.

  int isComeFromPhase = 0;
  int selectedLoddingObj = 1;
};

extern Globals globals;

/// What start-up puts in `I5_Width`, for layouts that are constants: how far things at the sides
/// move outwards on the wide screen.
constexpr float kI5_Width = 44;

}  // namespace tortelane
