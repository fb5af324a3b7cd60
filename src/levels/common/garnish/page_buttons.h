#pragma once

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The previous and next buttons at the ends of a tool panel. They start at scale 0, on the first
/// page. A button with no page behind it is dimmed.
class PageButtons {
 public:
  /// `gap` is the room between them. A press on either goes to `NavCall`.
  PageButtons(LevelSceneFrame& scene, float gap, int z, const MenuItem::Handler& NavCall);

  void growIn(float wait) const;
  bool isNext(const MenuItem& button) const { return &button == &nextButton; }
  static bool isBright(const MenuItem& button) { return button.opacity() == 255; }
  void setBright(bool previous, bool next) const;
  /// Starts the pulse that invites a press, unless the button is busy.
  static void beckon(MenuItem& button, float pause = 0.3f);
  /// For panels that space their presses: true during the pause after the last press that was not
  /// too soon. Otherwise it starts that pause.
  bool tooSoon(float pause) const;

  Menu& toolPanelMenu;
  MenuItem& prevButton;
  MenuItem& nextButton;
};

}  // namespace tortelane
