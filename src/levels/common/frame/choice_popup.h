#pragma once

#include "kit/prelude.h"

namespace tortelane {

/// The sign that opens a recipe by asking the child to choose. A tap shrinks it away.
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
  };

  /// Puts one over a scene.
  static void PopupCreate(Node& scene, const Layout& layout, Callback tapped);
  ChoicePopup(const Layout& layout, Callback tapped);

 private:
  void PopUpCall(MenuItem& popupItem) const;

  const bool answersOnce;
  const Callback tapped;
};

}  // namespace tortelane
