// The settings panel's parked items, and the fan that would bring them out.

#include "kit/prelude.h"

namespace tortelane {
namespace {

constexpr Vec2 kFanClosed{199, 711};

}  // namespace

// Takes the tags that ActionOnSettingPanel does not handle itself; a tag without a case is
// ignored.
void SettingPanel::pressParkedItem(MenuItem& item) {
  switch (item.tag()) {
    case TagNext: return answerPress(item);
    case TagMusic:
      answerPress(item);
      // The flag is flipped first, so the volume below follows the new state: from true it goes to
      // false, and the volume to 0.
      globals.music = !globals.music;
      return audio().setMusicVolume(globals.music ? 1 : 0);
    case TagSound:
      answerPress(item);
      globals.sfx = !globals.sfx;
      return audio().setEffectsVolume(globals.sfx ? 1 : 0);
    case TagSnapshot:
      // This has to come before answerPress, whose wobble makes the item busy.
      if (item.busy()) return;
      answerPress(item);
      return takeSnapshot();
    case TagOpenClose: return open ? closeFan() : OpenSettingPanel();
  }
}

void SettingPanel::answerPress(MenuItem& item) {
  wobble(item);
  // Cuts the sound of the previous press, so that quick presses do not pile up.
  audio().stop(lastButtonSound);
  lastButtonSound = audio().play("Other button.mp3");
}

void SettingPanel::OpenSettingPanel() {
  answerPress(homeItem);
  open = true;
  DisabledPanel();
  // The items take one second to slide out, and they accept presses only once they have arrived.
  timers().once("EnabledPanel", 1, [this] { EnabledPanel(); });

  // The step from one item to the next. With a button 100 wide and the fan opening to the right,
  // the items end 105, 210, 315 and 420 from the home button.
  const Vec2 spacing = fansVertically ? Vec2{0, -(homeItem.height() + 10)}
                       : onRightSide  ? Vec2{-homeItem.width(), 0}
                                      : Vec2{homeItem.width() + 5, 0};
  Vec2 slot = homeItem.position();
  for (MenuItem* item : fanItems()) {
    slot = slot + spacing;
    item->setPosition(homeItem.position());
    item->run(ease(backOut, moveTo(1, slot)));
  }
}

void SettingPanel::closeFan() {
  answerPress(homeItem);
  // Without this, a fan closed within its first second would still be enabled by the pending
  // timer.
  timers().cancel("EnabledPanel");
  open = false;
  for (MenuItem* item : fanItems()) item->run(moveTo(1, kFanClosed));
}

void SettingPanel::takeSnapshot() {
  Node& sceneLayer = engine().scene()->layer();
  sceneLayer.setScale({sceneLayer.scale().x, 1});
  assets().forgetPictures();

  // Hidden just for the capture, so that the menu is not in the picture.
  panelMenu.hide();
  engine().capture({568, 320}, engine().store().folder() + "/Image_Save.png");
  panelMenu.show();

  // The sign of ScalePixels picks the side of the anchor, and the division below takes the sign
  // out again: -120 and 120 both give a vertical scale of 1.2.
  const bool flipped = globals.ScalePixels < 0;
  setAnchor({flipped ? 0.f : 1.f, 0.5f});
  sceneLayer.setScale({sceneLayer.scale().x, globals.ScalePixels / (flipped ? -100.f : 100.f)});
  demoClass::Open_Share_Sheet();
}

void SettingPanel::Open_Setting_Panel() { HintAnimation::setScalingEffect(homeItem2); }

void SettingPanel::Redirect() {
  audio().stopAll();
  timers().once("Navigation", 3, [this] { Navigation(); });
}

void SettingPanel::Navigation() { audio().stopAll(); }

}  // namespace tortelane
