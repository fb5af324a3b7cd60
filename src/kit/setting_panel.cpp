/*
 * Builds the panel's menu and carries out the press that leads home. One handler serves every item
 * and sorts by tag: home is dealt with here, the rest goes to pressParkedItem. The id of the home
 * sound doubles as the mark that the scene is being left.
 */
#include "kit/setting_panel.h"

#include "app/globals.h"
#include "engine/prelude.h"
#include "kit/effects.h"
#include "kit/entry_actions.h"

namespace tortelane {
namespace {

constexpr Vec2 kHomeItem{199 - kI5_Width, 701};
constexpr Vec2 kMenuOnLeft{-150 - kI5_Width, 10};
constexpr Vec2 kMenuOnRight{kI5_Width + 780, 10};

}  // namespace

// panelMenu has to be initialised before the items, because addItem puts each one into it. The
// order of the declarations in the class decides this, not the order of this list.
SettingPanel::SettingPanel()
    : panelMenu(add<Menu>(0)),
      homeItem2(addItem("Setting_menu.png", TagHome)),
      musicItem(addItem("", TagMusic)),
      soundItem(addItem("", TagSound)),
      snapshotItem(addItem("", TagSnapshot)),
      homeItem(addItem("Setting_menu.png", TagHome)),
      nextItem(addItem("Setting_next.png", TagNext)) {
  create_SettingPanel();
}

SettingPanel::~SettingPanel() {
  // The level plays on for a moment after the home press; a loop it started then would never end.
  if (homeSound) audio().stopAllBut(*homeSound);
}

MenuItem& SettingPanel::addItem(std::string_view picture, SettingPanelTag tag) {
  MenuItem& item =
      panelMenu.addItem(picture, [this](MenuItem& pressed) { ActionOnSettingPanel(pressed); });
  item.setTag(tag);
  // Parked is the starting state; create_SettingPanel then brings homeItem alone back by giving it
  // a position.
  item.park();
  return item;
}

void SettingPanel::create_SettingPanel() {
  homeItem.setPosition(kHomeItem);
  ReAlignPanel();
  DisabledPanel();
}

void SettingPanel::ReAlignPanel() {
  panelMenu.setPosition(onRightSide ? kMenuOnRight : kMenuOnLeft);
}

void SettingPanel::ActionOnSettingPanel(MenuItem& item) {
  if (item.tag() == TagHome) {
    goHome();
  } else {
    pressParkedItem(item);
  }
}

void SettingPanel::goHome() {
  if (homeItem.busy()) return;
  // The delay has no effect of its own: it keeps the item busy for two seconds, so that the check
  // above turns a second press away.
  homeItem.run(delay(2));
  wobble(homeItem);
  panelMenu.setEnabled(false);
  DisabledPanel();

  audio().stop(globals.stop_sound);
  audio().stopAll();
  audio().stop(globals.mixture_run);
  // Played after the stops above, which would otherwise cut it too.
  homeSound = audio().play("Other button.mp3");

  globals.isComeFromPhase = 2;
  globals.spine_flag = false;
  run(adThenLevelMap());
}

std::array<MenuItem*, 4> SettingPanel::fanItems() const {
  return {&homeItem2, &musicItem, &soundItem, &snapshotItem};
}

void SettingPanel::setItemsVisible(bool visible) {
  homeItem.setVisible(visible);
  for (MenuItem* item : fanItems()) item->setVisible(visible);
}

// homeItem is not among the fan's items, so DisabledPanel leaves the home button itself enabled.
void SettingPanel::setFanEnabled(bool enabled) {
  for (MenuItem* item : fanItems()) item->setEnabled(enabled);
}

}  // namespace tortelane
