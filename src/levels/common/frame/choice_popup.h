#pragma once

#include "kit/prelude.h"

namespace tortelane {

/// The sign that opens a recipe by asking the child to choose. A tap shrinks it away, and shows her
/// what to choose from; her first choice sends it away too, as its job is then done.
class ChoicePopup : public Menu {
 public:
  struct Layout {
    /// A key of the text table.
    std::string_view text;
    float fontSize;
    /// From the window's centre.
    Vec2 offset{-kI5_Width, 0};
    /// How far above the popup's centre the plate with the text is.
    float plateRise = 0;
    /// Whether another tap, while it shrinks, goes unanswered.
    bool answersOnce = false;
    /// How long after a tap she is shown what to choose from.
    float cueWait = 0;
  };

  /// Puts one over a scene. `cue` shows her what to choose from, `cueWait` after a tap.
  static ChoicePopup& PopupCreate(Node& scene, const Layout& layout, Callback cue);
  ChoicePopup(const Layout& layout, Callback cue);

  /// She has taken her first choice. The sign leaves as a tap sends it away, but says nothing,
  /// and the cue of a tap made just before does not come: it would point at what she has done.
  void choiceMade();

 private:
  void PopUpCall();
  void shrinkAway();

  const bool answersOnce;
  const float cueWait;
  const Callback cue;
  MenuItem& popupItem;
  bool tapped = false;
  bool chosen = false;
};

}  // namespace tortelane
