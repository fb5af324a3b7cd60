#pragma once

#include <array>
#include <optional>

#include "engine/ports/speaker.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"

namespace tortelane {

enum SettingPanelTag {
  TagOpenClose = 1000,
  TagHome,
  TagMusic,
  TagSound,
  TagSnapshot,
  TagNext = 5000,
};

/// The overlay menu of every level. In play it is one button, which leads home to the level map;
/// its other items are parked where no touch reaches them.
class SettingPanel : public Layer {
 public:
  SettingPanel();
  ~SettingPanel() override;

  /// Scenes hide the panel while a tool is carried, so that the drag cannot end on it.
  void HideSettingPanel() { setItemsVisible(false); }
  void ShowSettingPanel() { setItemsVisible(true); }
  void EnabledPanel() { setFanEnabled(true); }
  void DisabledPanel() { setFanEnabled(false); }
  /// The home button has been pressed, and the scene is about to go.
  bool leavingForHome() const { return homeSound.has_value(); }
  void ReAlignPanel();
  void ActionOnSettingPanel(MenuItem& item);

  // No scene uses these: see unused/setting_fan.cpp.
  static ScenePtr createScene() { return makeScene<SettingPanel>(); }
  void OpenSettingPanel();
  void Open_Setting_Panel();
  void Redirect();
  void Navigation();

  Menu& panelMenu;
  MenuItem& homeItem2;
  MenuItem& musicItem;
  MenuItem& soundItem;
  MenuItem& snapshotItem;
  MenuItem& homeItem;
  MenuItem& nextItem;

 private:
  MenuItem& addItem(std::string_view picture, SettingPanelTag tag);
  void create_SettingPanel();
  std::array<MenuItem*, 4> fanItems() const;
  void setItemsVisible(bool visible);
  void setFanEnabled(bool enabled);
  void goHome();

  // The parked items' handlers.
  void pressParkedItem(MenuItem& item);
  void answerPress(MenuItem& item);
  void closeFan();
  void takeSnapshot();

  bool fansVertically = false;
  bool onRightSide = false;
  bool open = false;
  EffectId lastButtonSound = 0;
  std::optional<EffectId> homeSound;
};

}  // namespace tortelane
