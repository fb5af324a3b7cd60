/*
 * Shows the map of levels and walks a pin along the road to the one that is tapped. Touch stays
 * off during the opening walk, until popPinAndListen has noted where the pin rests. A tap makes
 * globals.whichLevel the goal, and the pin goes marker by marker until arrive zooms in and
 * navigation swaps the scene. entryLevel keeps the level that was current when the map opened.
 */
#include "menus/level_screen.h"

#include <optional>
#include <utility>

#include "kit/promotion_button.h"
#include "menus/town.h"

namespace tortelane {
namespace {

/// A level's marker, and the bends in the road on the way to it from either side.
struct Stop {
  Vec2 marker;
  std::optional<Vec2> viaFromBefore;
  std::optional<Vec2> viaFromAfter;
};

// Level numbers start at 1. Level 5 is the fifth row: walking up from 4 bends at (412, 354),
// walking back from 6 at (648, 216).
constexpr Stop kStops[] = {
    {{73, 311}},
    {{206, 395}},
    {{323, 467}},
    {{496, 381}, {}, Vec2{411, 353}},
    {{515, 224}, Vec2{412, 354}, Vec2{648, 216}},
    {{734, 223}, Vec2{643, 221}},
    {{902, 354}},
    {{771, 432}},
    {{623, 527}, {}, Vec2{489, 648}},
    {{538, 606}, Vec2{489, 648}},
};
constexpr int kLevels = std::ssize(kStops);

constexpr Vec2 kPinAboveMarker{10, 100};
constexpr float kStride = 0.5f;
constexpr SpriteLayout kPin{.picture = "LV_GIRL-5.png", .at = {79, 415}, .z = 1, .scale = 0};
constexpr SpriteLayout kHomeButton{"Setting_home.png", {70 - 2.9f * kI5_Width, 698}, 20};
constexpr Vec2 kPromotionButton{1054, 658};

Vec2 standPoint(int level) { return kStops[level - 1].marker + kPinAboveMarker; }

Action walkTo(int level, std::optional<Vec2> via) {
  // A stride takes 0.5, so a leg with a bend takes 1.
  Action last = moveTo(kStride, standPoint(level));
  return via ? sequence(moveTo(kStride, *via), std::move(last)) : std::move(last);
}

Action walkForward(int level) { return walkTo(level, kStops[level - 1].viaFromBefore); }
Action walkBack(int level) { return walkTo(level, kStops[level - 1].viaFromAfter); }

Action popUp() { return ease(elasticOut(0.5f), scaleTo(0.5f, 1)); }

}  // namespace

LevelScreen::LevelScreen()
    : mapLayer(add<Layer>(0)),
      background(buildTown(mapLayer)),
      homeButton(addSprite(kHomeButton)),
      pin(addSprite(kPin)) {
  announceScreen("Wistabel : LevelScreen");
  add<MoreAppBTNCommon>(100).promoSprite.setPosition(kPromotionButton);
  globals.is_Level_got_Price = false;
  globals.IsMainlevelload = false;

  audio().playMusic("LEVEL SCREEN.mp3");
  after(1, demoClass::VSKPromotion_ShowMoreButton);
  background.run(delay(1));
  fitWideScreen(*this);
  addMarkers();
  addStreetLamps(mapLayer);

  DisableTouch();
  // The flag outlasts a visit to the map, so it can meet level 1, which has no level before it.
  if (globals.spine_flag && entryLevel > 1) {
    openAfterRecipe();
  } else {
    openAtCurrentLevel();
  }
}

void LevelScreen::addMarkers() {
  for (int level = 1; level <= kLevels; ++level) {
    Sprite& sprite =
        createSprite(mapLayer, numbered("level_{}.png", level), kStops[level - 1].marker, 1);
    sprite.setScale(0);
    // Staggered: level 1 starts at 0.7, level 10 at 2.5.
    sprite.run(sequence(delay(0.5f + 0.2f * static_cast<float>(level)),
                        together(ease(backOut, scaleTo(0.5f, 1)),
                                 FxSoundAction::create("tool entry in panel.mp3", 0.18f))));
    markers.push_back(&sprite);
  }
}

void LevelScreen::press(int level) {
  marker(level).setPicture(numbered("Level_Press_{}.png", level));
}

void LevelScreen::openAfterRecipe() {
  // The pin is still at scale 0 when it is placed, so it first appears on the level before. It
  // arrives at 3, or at 3.5 round a bend, ahead of the touch that opens at 5.
  pin.run(sequence(delay(2), place(standPoint(entryLevel - 1)), popUp(), walkForward(entryLevel),
                   call([this] { press(entryLevel); })));
  popPinAndListen(4.5f);
}

void LevelScreen::openAtCurrentLevel() {
  // This walk is over by 1 at the latest and is not seen, since the pin grows at 2.8.
  pin.run(sequence(walkForward(entryLevel), call([this] { press(entryLevel); })));
  popPinAndListen(2.8f);
}

void LevelScreen::popPinAndListen(float wait) {
  pin.run(sequence(delay(wait), popUp(), call([this] {
                     // Read when the opening walk is over, because choose puts the pin back at
                     // this point.
                     pinPosition = pin.position();
                     EnableTouch();
                   })));
}

bool LevelScreen::onTouchesBegan() {
  if (background.busy()) return true;
  if (homeButton.holds(touchPoint) && homeButton.opacity() == 255) {
    TapSound();
    // Looks the same as 255 but fails the test above, so a second tap does not start another
    // departure.
    homeButton.setOpacity(254);
    BouncingJelly(homeButton, 0.2f, 0);
    after(0.6f, [this] { LevelScreenReplace(); });
    return true;
  }
  // Markers 9 and 10 overlap: the one that she sees, drawn later and so on top, takes the tap.
  for (int level = kLevels; level >= 1; --level) {
    if (marker(level).holds(touchPoint)) {
      choose(level);
      break;
    }
  }
  return true;
}

void LevelScreen::choose(int level) {
  TapSound();
  BouncingJelly(marker(level), 0.2f, 0);
  demoClass::VSKPromotion_HideMoreButton();
  audio().play("ToolApplyParticle.mp3");
  AddParticle(mapLayer, "ToolApplyParticle.plist", marker(level).position(), false, false, 100);

  pin.setPosition(pinPosition);
  // From here whichLevel is the goal, and its old value is the marker the walk starts from.
  const int walkStartMarker = std::exchange(globals.whichLevel, level);
  pinMarker = walkStartMarker;
  for (int each = 1; each <= kLevels; ++each) {
    marker(each).setPicture(numbered("level_{}.png", each));
  }
  DisableTouch();

  if (level == entryLevel) {
    arrive();
  } else if (level < walkStartMarker) {
    move_Pin_Back();
  } else {
    move_Pin();
  }
}

// From 3 to 5 the pin goes to 4, which is not the goal, and is sent on to 5.
void LevelScreen::move_Pin() { walk(walkForward(++pinMarker), &LevelScreen::move_Pin); }

void LevelScreen::move_Pin_Back() { walk(walkBack(--pinMarker), &LevelScreen::move_Pin_Back); }

void LevelScreen::walk(Action step, void (LevelScreen::*next)()) {
  pin.run(sequence(std::move(step), call([this, next] {
                     pinPosition = pin.position();
                     if (pinMarker == globals.whichLevel) return arrive();
                     timers().once("move_Pin", 0, [this, next] { (this->*next)(); });
                   })));
}

void LevelScreen::arrive() {
  press(pinMarker);
  pin.stopActions();
  demoClass::VSKPromotion_HideMoreButton();
  // Outlasts the zoom, which ends at 1.3, and the 0.3 before the level is launched.
  background.run(delay(50));
  // The anchor is the tap as a share of the design size: a tap in the middle gives (0.5, 0.5), and
  // the zoom closes in on the point tapped.
  mapLayer.setAnchor({touchPoint.x / kDesignSize.width, touchPoint.y / kDesignSize.height});
  mapLayer.run(
      sequence(delay(0.3f), scaleTo(1, 1.5f), call([this] { navigation(globals.whichLevel); })));
}

void LevelScreen::navigation(int level) {
  globals.whichLevel = level;
  after(0.3f, [level] {
    if (const auto firstScene = routes.level(level)) {
      engine().replaceScene(firstScene(), Transition::fade(1));
    }
  });
}

void LevelScreen::LevelScreenReplace() {
  background.stopActions();
  background.run(delay(100));
  leaveForTitle(1.5f);
}

void LevelScreen::onKeyReleased() { leaveForTitle(1); }

void LevelScreen::leaveForTitle(float seconds) {
  // Actions and timers go first: a walk or a launch still waiting must not replace the scene after
  // this.
  stopActions();
  timers().cancelAll();
  DisableTouch();
  DisableKeyBack();
  audio().stopAll();
  engine().replaceScene(routes.title(), Transition::roundFade(seconds));
}

}  // namespace tortelane
