/*
 * Shows a sign that leaves either by a tap on it or by choiceMade(), with two flags to keep these
 * from doing the work twice. A tap shrinks it and gives the cue after a wait; choiceMade() drops a
 * cue still waiting and makes later taps do nothing.
 */
#include "levels/common/frame/choice_popup.h"

#include <utility>

namespace tortelane {
namespace {

constexpr int kPopupZ = 500;
constexpr std::string_view kFont = "Brady Bunch Remastered";
constexpr Vec2 kLabelRise{0, 30};

}  // namespace

ChoicePopup& ChoicePopup::PopupCreate(Node& scene, const Layout& layout, Callback cue) {
  return scene.add<ChoicePopup>(kPopupZ, layout, std::move(cue));
}

ChoicePopup::ChoicePopup(const Layout& layout, Callback cue)
    : answersOnce(layout.answersOnce),
      cueWait(layout.cueWait),
      cue(std::move(cue)),
      popupItem(addItem("Complete_PopupBg.png", [this](MenuItem&) { PopUpCall(); })) {
  popupItem.setPosition(layout.offset);
  Sprite& plate = popupItem.addSprite(
      {"Text-Popup.png", popupItem.size().centre() + Vec2{0, layout.plateRise}});
  plate.add<Label>(0, VskMultiLanguageString(std::string(layout.text)),
                   LabelStyle{kFont, layout.fontSize}, plate.size().centre() + kLabelRise);
}

void ChoicePopup::PopUpCall() {
  if (chosen || (answersOnce && popupItem.busy())) return;
  tapped = true;
  shrinkAway();
  after(cueWait, cue);
}

void ChoicePopup::choiceMade() {
  if (std::exchange(chosen, true)) return;
  // This ends the waiting cue, which belongs to the menu. The shrinking is an action of popupItem,
  // so after a tap it is not started again.
  stopActions();
  if (!tapped) shrinkAway();
}

void ChoicePopup::shrinkAway() { popupItem.run(sequence(scaleTo(0.2f, 0), parkSelf())); }

}  // namespace tortelane
