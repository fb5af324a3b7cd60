/*
 * Lets the child pick one of five icing cones and squeeze it onto each cupcake. A pick sets
 * `selectedCone` and dresses the one shared `heldCone` as that cone; reaching a cup without icing,
 * or lifting the finger, clears the pointer, so the rest of that touch does nothing. While the
 * icing rises a progress bar shows it, and the finished sprite takes over after both cups are
 * done. The second icing clears the panel and calls `iced` with the time still to wait.
 */
#include "levels/cupcake/icing.h"

#include <utility>

namespace tortelane::cupcake {
namespace {

constexpr SpriteLayout kPanel{"Panel-Ipad.png", {512, -300}, 0, kFoot};
constexpr Vec2 kPanelRisen{512, 0};
constexpr float kCupsEnterFromY = -400;

constexpr int kCones = 5;
constexpr float kFirstConeX = 140;
constexpr float kConeSpacing = 190;
constexpr float kConeY = 107;
constexpr float kPickZoneY = 152;
constexpr std::string_view kPanelCones = "ph4_p4_IcingCone_Panel{}.png";
constexpr std::string_view kHeldCones = "ph4_p4_IcingCone_{}.png";
constexpr int kZ = 5;
constexpr int kSqueezingZ = 10;

constexpr Arrow kTakeCone{{344, 305}};
constexpr Vec2 kConeOffset{-50, -50};
constexpr Vec2 kSqueezeRise{0, 50};

struct Side {
  Arrow arrow;
  /// Met by a square of side `probe` that stands on the cone's position.
  Rect target;
  float probe;
  Vec2 burst;
  Vec2 squeezeAt;
  /// Until the next thing to do.
  float seconds;
};

constexpr Side kSides[] = {
    {{{392, 603}}, {373, 547, 50, 50}, 70, {399, 451}, {480, 665}, 4},
    {{{635, 603}}, {634, 460, 70, 70}, 60, {634, 451}, {730, 665}, 2},
};

}  // namespace

Icing::Icing(LevelSceneFrame& scene, const Cups& cups, std::function<void(float)> iced)
    : KitchenStep(scene),
      toolPanel(addSprite(kPanel)),
      iced(std::move(iced)),
      cups(cups),
      heldCone(addSprite({.picture = numbered(kHeldCones, 1), .z = kZ, .visible = false})) {
  toolPanel.run(sequence(delay(1), moveTo(0.3f, kPanelRisen), FxZorderLocal::create(3)));
  for (int number = 1; number <= kCones; ++number) addCone(number);
  // Of equal z with the cones on the panel, and carried over them.
  heldCone.reparent(scene, kZ);
  for (int side : {0, 1}) {
    Sprite& cup = cups[side].back;
    cup.setPosition({kOnTray[side].x, kCupsEnterFromY});
    cup.setZ(kZ);
    cup.run(sequence(delay(0.3f), moveTo(0.5f, kOnTray[side])));
  }
  scene.lockTouch(1.5f);
  scene.pointAtIf(kTakeCone, 2, [this] { return !selectedCone && noneIced(); });
}

void Icing::addCone(int number) {
  const float x = kFirstConeX + kConeSpacing * static_cast<float>(number - 1);
  Sprite& onPanel = addSprite({numbered(kPanelCones, number), {x, kConeY}, kZ, kFoot, 0});
  onPanel.run(sequence(delay(1.3f), scaleTo(0.3f, 1)));
  // The visible cone starts at scale 0 and is hidden while it is carried, so touches are tested
  // against this second sprite, which stays put and is never seen.
  Sprite& pickZone = addSprite({numbered(kPanelCones, 1), {x, kPickZoneY}, kZ, kFoot, 0.5f});
  pickZone.hide();
  // `selectedCone` points into this vector, so it must not grow once a cone can be picked; the
  // constructor adds all five.
  cones.push_back({onPanel, pickZone, number});
}

void Icing::onTouchesBegan() {
  for (const Cone& cone : cones) {
    if (cone.pickZone.holds(scene.touchPoint)) return pick(cone);
  }
}

void Icing::onTouchesMoved() {
  if (!selectedCone) return;
  const Vec2 at = scene.touchPoint + kConeOffset;
  heldCone.setPosition(at);
  for (int side : {0, 1}) {
    const Rect probe{at.x, at.y, kSides[side].probe, kSides[side].probe};
    if (!hasIcing[side] && probe.meets(kSides[side].target)) return ice(side);
  }
}

void Icing::onTouchesEnded() {
  // There is nothing to put back if `ice` has already taken the cone during this touch.
  if (!selectedCone) return;
  const Cone& cone = *std::exchange(selectedCone, nullptr);
  scene.settingPanel.ShowSettingPanel();
  scene.Touch_End_MovingSprite(heldCone, cone.pickZone.position());
  heldCone.run(sequence(delay(0.2f), hideSelf(), parkSelf()));
  cone.onPanel.run(sequence(delay(0.2f), showSelf()));
  scene.hideAllHints();
  if (noneIced()) scene.pointAt(kTakeCone);
}

void Icing::pick(const Cone& cone) {
  scene.tapSound();
  scene.arrowHint().HideHint();
  selectedCone = &cone;
  // Touch is back before the last squeeze is quite over, and its end would hide the cone in her
  // hand and show the one on the panel.
  for (Sprite* sprite : {&heldCone, &cone.onPanel}) {
    sprite->stopActions();
    sprite->setScale(1);
  }
  cone.onPanel.hide();

  heldCone.setZ(kZ);
  heldCone.setPicture(numbered(kHeldCones, cone.number));
  heldCone.setPosition(scene.touchPoint + kConeOffset);
  heldCone.show();
  for (int side : {0, 1}) {
    if (!hasIcing[side]) scene.hint(side).ShowArrowHint(kSides[side].arrow);
  }
}

void Icing::ice(int side) {
  const Cone& cone = *std::exchange(selectedCone, nullptr);
  hasIcing[side] = true;
  scene.settingPanel.ShowSettingPanel();
  scene.hideAllHints();
  scene.toolBurst(kSides[side].burst, 0.15f);

  const Cup& cup = cups[side];
  const std::string picture = numbered("ph4_p4_Icing{}.png", cone.number);
  // The finished icing gets its picture while it is still at zero opacity, ready to replace the
  // bar that fills below in 1.5 seconds.
  cup.icing.setPicture(picture);
  cup.icingFill.setPicture(picture);
  cup.icingFill.run(progressFromTo(1.5f, 0, 100));
  scene.run(repeat(2, FxSoundAction::create("ph4_Cream put.mp3", 0.7f)));

  heldCone.setZ(kSqueezingZ);
  // The cone is back over the panel and hidden after 0.2 + 1.4 + 0.2 = 1.8 seconds, just before
  // the one on the panel reappears at 2.
  heldCone.run(sequence(moveTo(0.2f, kSides[side].squeezeAt), moveBy(1.4f, kSqueezeRise),
                        moveTo(0.2f, cone.pickZone.position()), hideSelf()));
  cone.onPanel.run(sequence(delay(2), showSelf()));
  Icing_Cone_Action(kSides[side].seconds);
}

void Icing::Icing_Cone_Action(float seconds) {
  // Touch comes back 0.3 seconds before the time is up: after 3.7 seconds for the left cup and 1.7
  // for the right.
  scene.lockTouch(seconds - 0.3f);
  // Five squeezes of 0.6 seconds make 3 seconds, longer than the cone's trip, so after the right
  // cup they can still be running at the next pick.
  heldCone.run(
      repeat(5, sequence(delay(0.2f), scaleTo(0.1f, 0.9f), scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1))));
  if (hasIcing[0] && hasIcing[1]) clearPanel(seconds);
}

void Icing::clearPanel(float wait) {
  for (const Cone& cone : cones) {
    // Parking the zones ends the picking at once, though the cones themselves stay until `wait` is
    // over.
    cone.pickZone.park();
    cone.onPanel.run(sequence(delay(wait), scaleTo(0.3f, 0)));
  }
  for (const Cup& cup : cups) {
    // The bar and the finished icing change places at the same moment, 3 seconds on, when the last
    // fill of 1.5 seconds is over.
    cup.icingFill.run(sequence(delay(3), hideSelf()));
    cup.icing.run(sequence(delay(3), fadeIn(0)));
  }
  iced(wait);
}

}  // namespace tortelane::cupcake
