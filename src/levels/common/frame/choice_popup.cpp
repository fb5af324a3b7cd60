#include "levels/common/frame/choice_popup.h"

#include <utility>

namespace tortelane {
namespace {

constexpr int kPopupZ = 500;
constexpr std::string_view kFont = "Brady Bunch Remastered";
constexpr Vec2 kLabelRise{0, 30};

}  // namespace

void ChoicePopup::PopupCreate(Node& scene, const Layout& layout, Callback tapped) {
  scene.add<ChoicePopup>(kPopupZ, layout, std::move(tapped));
}

ChoicePopup::ChoicePopup(const Layout& layout, Callback tapped)
    : answersOnce(layout.answersOnce), tapped(std::move(tapped)) {
  MenuItem& popupItem = addItem("Complete_PopupBg.png", [this](MenuItem& it) { PopUpCall(it); });
  popupItem.setPosition(layout.offset);
  Sprite& plate = popupItem.addSprite(
      {"Text-Popup.png", popupItem.size().centre() + Vec2{0, layout.plateRise}});
  plate.add<Label>(0, VskMultiLanguageString(std::string(layout.text)),
                   LabelStyle{kFont, layout.fontSize}, plate.size().centre() + kLabelRise);
}

void ChoicePopup::PopUpCall(MenuItem& popupItem) const {
  if (answersOnce && popupItem.busy()) return;
  popupItem.run(sequence(scaleTo(0.2f, 0), parkSelf()));
  tapped();
}

}  // namespace tortelane
