/*
 * Runs the garnishing part: it stacks the finished sandwich, drops it onto the table, and lets
 * syrup and sprinkles go onto its top slice. The base class works the tools and calls back into
 * the overrides here for arrows, bursts, praise and the shaker's position. A physics box on the
 * bottom slice lets the whole stack be dragged. Both share the touch handlers, and physicsOn
 * decides between them: a touch on the tool panel goes to the base class with the physics paused,
 * while a touch elsewhere may grab the sandwich.
 */
#include "levels/sandwich/garnish.h"

#include <utility>

namespace tortelane::sandwich {
namespace {

constexpr SpriteLayout kBreadProp{"SV_BG_Obj_8.png", {50, 285}, 0, {0.45f, 0.1f}};
constexpr SpriteLayout kMilkProp{"Ph3_p1_Milk-.png", {981, 285}, 0, {0.65f, 0.22f}};
constexpr SpriteLayout kToolPanel{"Panel-Ipad.png", kParked, 9, {0.5f, 0}};

constexpr SyrupAndSprinkles::Values kGarnish{
    .buttonGap = 840 + kI5_Width,
    .syrupItems = ToolPage::syrups({196, 190}, 174),
    .decorationItems = ToolPage::shakers({180, 110}, 164),
    .pour = {.pourZone = {125, 385, 682, 102}, .dropEndY = 280, .dropsFadeIn = true},
    .enoughSyrup = 101,
    .beckonPause = 0,
    .enoughSprinkles = 10,
    .sprinkleMargin = {15, 20},
    .takeSyrup = {{172, 318}},
    .takeShaker = {{201, 373}},
};
constexpr Arrow kOntoSandwich{{467, 471}, 317.82f, BobUpLeft};
constexpr float kPageTurnPause = 2;

constexpr Vec2 kShakerOffset{50, 100};
/// How far to the right of the sandwich the sprinkle zone is set.
constexpr Vec2 kZoneShift{20, 0};

constexpr std::string_view kCoatPictures = "Ph6_p5_Cream_{}.png";
constexpr Vec2 kAboveScreen{511, 1092};
constexpr Vec2 kOnTable{511, 292};
// Four points above kOnTable and on the same x, so the body takes over almost exactly where the
// sandwich's own fall ends.
constexpr Vec2 kBodyStart{511, 296};
constexpr float kFloorTop = 150;

Action hop(float seconds, float height) { return jumpBy(seconds, {0, 0}, height); }

}  // namespace

Garnish::Garnish(LevelSceneFrame& scene, const Makings& makings, Callback garnished)
    : SyrupAndSprinkles(scene, kGarnish, std::move(garnished)),
      breadProp(addSprite(kBreadProp)),
      milkProp(addSprite(kMilkProp)),
      slice1(stackSandwich(makings)),
      toolPanel(addSprite(kToolPanel)),
      physics(scene, kFloorTop, PhysicsScaffold::kFinishedDishes) {
  // Seen only while the physics is paused: otherwise the body says where the sandwich is.
  slice1.run(ease(backIn, sequence(delay(0.5f), moveTo(1, kOnTable))));
  physics.AddBox(slice1, kBodyStart, "sandwich_big");

  panel.buttons.growIn(0.2f);
  raiseBoard(toolPanel, {512, 0});
  panel.EnterToolPanel(kSyrupPage, 0.1f);
  audio().play("Ph6_YOU CAN ADD YOUR FAVORITE SYRUP TO IT .mp3");
  scene.pointAt(kGarnish.takeSyrup, 2);
}

// The upper slices and both layers of cream are children of the bottom slice, so moving that one
// sprite moves the whole sandwich. Their places are therefore measured inside the bottom slice:
// with a thickness of 47, the second lies 47 above its centre and the third 94. The syrup coat
// belongs to the top slice and starts at opacity 0, unseen until syrup is poured.
Sprite& Garnish::stackSandwich(const Makings& makings) {
  Sprite& bottom = addSprite({makings.friedSlice(), kAboveScreen});
  const auto addSlice = [&](float slicesBelow) -> Sprite& {
    const Vec2 rise{0, slicesBelow * kSliceThickness};
    return bottom.addSprite({makings.friedSlice(), bottom.size().centre() + rise});
  };
  makings.addCream(bottom);
  makings.addCream(addSlice(1));
  Sprite& top = addSlice(2);
  Sprite& syrupCoat = top.addSprite({.picture = numbered(kCoatPictures, 1),
                                     .at = {top.width() / 2, -5},
                                     .scale = 1.1f,
                                     .opacity = 0});
  addFood(bottom, syrupCoat, std::string(kCoatPictures));
  return bottom;
}

// Drops the arrow and whatever the scene still has waiting before the press is judged, so that a
// late arrow for the old page can't turn up on the new one. A press that comes too soon or isn't
// accepted leaves the page as it is.
void Garnish::NavCall(MenuItem& button) {
  scene.arrowHint().HideHint();
  scene.stopActions();
  if (panel.buttons.tooSoon(kPageTurnPause) || !panel.accepts(button)) return;
  panel.turnPage(button, "Other button.mp3");
  if (panel.currentPage() == kSyrupPage) return scene.pointAt(kGarnish.takeSyrup, 2);
  // The exchange returns the old flag while setting it, so the prompt is heard on the first visit
  // to the sprinkles and not on later ones.
  if (!std::exchange(garnishPromptSaid, true)) {
    audio().play("ph6_TIME TO GARNISH THE SWEET SANDWICH .mp3");
  }
  scene.pointAt(kGarnish.takeShaker, 2);
}

void Garnish::onTouchesBegan() {
  // Once the sandwich is ready the kitchen only waits for the wheel: nothing in it answers.
  if (finished()) return;
  pokeProps();
  if (toolPanel.holds(scene.touchPoint)) {
    // Pausing here also makes the test below fail, so a finger that goes for a tool can't grab the
    // sandwich with the same touch.
    physicsOn = false;
    SyrupAndSprinkles::onTouchesBegan();
  }
  if (physicsOn) physics.grab();
}

void Garnish::onTouchesMoved() {
  if (panel.heldIndex() != 0) physicsOn = true;
  SyrupAndSprinkles::onTouchesMoved();
  physics.follow();
}

void Garnish::onTouchesEnded() {
  SyrupAndSprinkles::onTouchesEnded();
  physics.release();
  physicsOn = true;
}

void Garnish::update(float seconds) {
  SyrupAndSprinkles::update(seconds);
  if (physicsOn) physics.update(seconds);
}

void Garnish::pokeProps() const {
  // A tap during a hop is ignored, so a new hop can't begin while the prop is in the air.
  if (breadProp.holds(scene.touchPoint) && !breadProp.busy()) {
    breadProp.run(sequence(hop(0.2f, 20), hop(0.2f, 15), hop(0.2f, 10), hop(0.2f, 5)));
  }
  if (milkProp.holds(scene.touchPoint) && !milkProp.busy()) {
    LevelSceneFrame::Rotate_Sprite(milkProp);
    milkProp.run(hop(1, 20));
  }
}

void Garnish::showTargets() { scene.pointAt(kOntoSandwich); }

void Garnish::coatFilled(const Node& food) {
  scene.toolBurst(food.position(), 0);
  praiseUnlessFinished();
}

// Once the part is finished the scene's finale has a voice line of its own, so praise is left out.
void Garnish::praiseUnlessFinished() const {
  if (!finished()) scene.praise.appritiationSound();
}

// Holds the shaker up and to the right of the finger and returns the point to test against the
// sandwich. Taking kZoneShift off that point has the same effect as moving the zone 20 to the
// right. With a shaker 90 wide and 150 high and a touch at (400, 300), it stands at (450, 400),
// its mouth is at (480 + kI5_Width, 350), and the result is (460 + kI5_Width, 350).
Vec2 Garnish::carryShaker(Sprite& shaker) const {
  shaker.setPosition(scene.touchPoint + kShakerOffset);
  const Vec2 jarMouth =
      shaker.position() + Vec2{shaker.width() / 3 + kI5_Width, -shaker.height() / 3};
  return jarMouth - kZoneShift;
}

}  // namespace tortelane::sandwich
