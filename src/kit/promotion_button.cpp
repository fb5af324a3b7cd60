/*
 * Polls on each update until a flag is set and a picture file exists, then shows the picture and
 * stops polling. Touches are listened to from construction on, and one that begins on the sprite
 * is passed to the Java bridge.
 */
#include "kit/promotion_button.h"

#include <filesystem>

#include "app/globals.h"
#include "app/java_bridge.h"
#include "engine/log.h"
#include "engine/prelude.h"
#include "kit/effects.h"

namespace tortelane {
namespace {

constexpr char kTag[] = "promotion";
constexpr SpriteLayout kButton{.at = {10000, 10000}, .z = 20, .visible = false};

}  // namespace

MoreAppBTNCommon::MoreAppBTNCommon() : promoSprite(addSprite(kButton)) {
  hidePromotions();
  listen({.began = [this](const Touch& touch) { return onTouchesBegan(touch); },
          .ended = [this](const Touch& touch) { onTouchesEnded(touch); }});
  log::debug(kTag, "More download c++ called");
  setUpdating(true);
}

void MoreAppBTNCommon::update(float) {
  if (!globals.isMoreAppShowFromService) return;
  std::error_code unreadable;
  // With the error_code overload a failed query counts as "not there yet" instead of throwing, so
  // the next update simply tries again.
  if (!std::filesystem::is_regular_file(assets().pathOf(globals.MoreAppPath), unreadable)) return;
  promoSprite.setPicture(globals.MoreAppPath);
  promoSprite.show();
  // From here on, later changes to the flag or the path have no effect on this layer.
  setUpdating(false);
}

bool MoreAppBTNCommon::onTouchesBegan(const Touch& touch) {
  if (promoSprite.holds(fromWindow(touch.location))) {
    log::debug(kTag, "imgMoreAppBTN Touch");
    demoClass::MoreAppBTNOnClickListener(false);
  }
  return true;
}

void MoreAppBTNCommon::onTouchesEnded(const Touch& touch) {
  const Vec2 touchPoint = fromWindow(touch.location);
  log::debug(kTag, fmt::format("{:f},{:f}", touchPoint.x, touchPoint.y));
}

}  // namespace tortelane
