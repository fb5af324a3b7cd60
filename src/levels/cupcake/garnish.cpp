/*
 * Lets the child shake sprinkles over the cupcakes and top each with a fruit, from a panel of two
 * pages. What a move does depends on the page of the tool in the hand: a shaker scatters while it
 * is over a cup, and a fruit leaves the hand as soon as it reaches an icing. Arrows are asked for
 * ahead of time and checked again when they are due. Sprinkles are optional: the part ends once
 * `hasFruit` is true for both sides, when the panel is frozen and `garnished` is called.
 */
#include "levels/cupcake/garnish.h"

namespace tortelane::cupcake {
namespace {

constexpr auto kShakerPage = PagedToolPanel::Page::First;
constexpr auto kFruitPage = PagedToolPanel::Page::Second;

constexpr PagedToolPanel::Layout kPanel{
    .buttonGap = 900 + kI5_Width,
    .buttonsZ = 10,
    .first = ToolPage::shakers({166, 130}, 174),
    .second = {.pictures = "Decoration_Fruit_OnPanel{}.png",
               .heldPictures = "ShadowDecoration_Fruit_OnPanel{}.png",
               .first = {196, 210},
               .spacing = 174,
               .heldAnchor = kFoot},
};
constexpr float kBetweenPresses = 1.2f;

constexpr std::string_view kOpeningVoices[] = {"ph4_TIME TO GARNISH THE CUP CAKES .mp3",
                                               "ph4_LET'S GARNISH IT IN DIFFERENT MANNER .mp3"};
constexpr Arrow kTakeShaker{{172, 392}};
constexpr Arrow kTakeFruit{{185, 313}};
constexpr int kEnoughSprinkles = 10;

struct Side {
  Arrow arrow;
  /// Where the fruit in the hand vanishes, and how its topper then sounds.
  Vec2 fruitTo;
  std::string_view sound;
  float soundSeconds;
};

constexpr Side kSides[] = {
    {{{386, 678}}, {385, 452}, "put sound.mp3", 0.24f},
    {{{634, 678}}, {629, 452}, "tap button.mp3", 0.16f},
};

Rect shakingZone(const Cup& cup) {
  Rect zone = PillSprinkle::zoneAbove(cup.back);
  zone.height *= 2;
  return zone;
}

// An icing 200 wide and 180 high gives an area of 125 by 100. The picture must be wider than 75
// and higher than 80 for any area to be left.
Rect sprinkleArea(const Node& icing) { return {25, 20, icing.width() - 75, icing.height() - 80}; }

}  // namespace

Garnish::Garnish(LevelSceneFrame& scene, const Cups& cups, float wait, Callback garnished)
    : KitchenStep(scene),
      garnished(std::move(garnished)),
      cups(cups),
      panel(scene, kPanel, [this](MenuItem& button) { NavCall(button); }),
      sprinkles(scene, 0) {
  panel.buttons.growIn(wait);
  // Runs on the button because the scene's own actions are stopped when a shaker is taken or a
  // fruit is placed.
  panel.buttons.prevButton.run(
      sequence(delay(wait), FxSoundAction::create(dice().oneOf(kOpeningVoices), 2.06f)));
  panel.EnterToolPanel(kShakerPage, wait);
  pointAtPage(wait + 0.7f);
}

void Garnish::NavCall(MenuItem& button) {
  scene.arrowHint().HideHint();
  if (panel.buttons.tooSoon(kBetweenPresses) || !panel.accepts(button)) return;
  panel.turnPage(button, "tap button.mp3");
  // The second is for a tool taken and dropped in between, which hides the first.
  pointAtPage(1.1f);
  pointAtPage(2);
}

void Garnish::pointAtPage(float wait) {
  // The page is captured at the time of the request, to be compared with the one open when the
  // wait is over.
  scene.after(wait, [this, page = panel.currentPage()] {
    // A quick child may be past that already.
    if (panel.currentPage() != page || panel.heldIndex() != 0) return;
    scene.pointAt(page == kShakerPage ? kTakeShaker : kTakeFruit);
  });
}

void Garnish::onTouchesBegan() {
  // Tools count from 1, and 0 stands for none, here as in `heldIndex`.
  const int number = panel.touchedTool();
  if (number == 0) return;
  scene.hideAllHints();
  scene.tapSound();
  panel.pick(number);
  if (panel.holding(kShakerPage)) scene.stopActions();
  for (int side : {0, 1}) scene.hint(side).ShowArrowHint(kSides[side].arrow);
}

void Garnish::onTouchesMoved() {
  if (panel.holding(kShakerPage)) shake();
  if (panel.holding(kFruitPage)) carryFruit();
}

void Garnish::onTouchesEnded() {
  // `top` empties the hand itself, so lifting the finger after a fruit is placed ends here.
  if (panel.heldIndex() == 0) return;
  scene.settingPanel.ShowSettingPanel();
  scene.hideAllHints();
  panel.putBack();
  // The arrow comes back only for a child who has hardly begun on this page: at most one sprinkle,
  // or no fruit on either cup.
  const bool hardlyBegun = panel.currentPage() == kShakerPage ? sprinkles.sprinkleCount() <= 1
                                                              : !hasFruit[0] && !hasFruit[1];
  if (hardlyBegun) pointAtPage(0);
}

void Garnish::shake() {
  panel.first.held.setPosition(scene.touchPoint);
  for (const Cup& cup : cups) {
    if (!shakingZone(cup).holds(scene.touchPoint) || !sprinkles.due()) continue;
    scene.hideAllHints();
    sprinkles.scatter(panel.heldIndex(), cup.icing, 10, sprinkleArea(cup.icing));
    // Equality lets the button beckon at ten and not anew for later sprinkles.
    if (sprinkles.sprinkleCount() == kEnoughSprinkles) panel.beckonFrom(kShakerPage);
    return;
  }
}

void Garnish::carryFruit() {
  panel.second.held.setPosition(scene.touchPoint);
  for (int side : {0, 1}) {
    const Cup& cup = cups[side];
    // The icing is a child of `back`, so the touch has to be turned into that sprite's coordinates
    // first.
    if (cup.icing.holds(cup.back.fromParent(scene.touchPoint))) return top(side);
  }
}

// The fruit's number is read before the hand is emptied, as the later steps need it. The held
// fruit lands at 0.2 seconds, the topper changes its picture at 0.4, and the panel's fruit is full
// size again at 0.6, when the touch lock runs out and the check for the end is made. A cup that
// already has a fruit takes another, which replaces the picture.
void Garnish::top(int side) {
  const int fruit = panel.heldIndex();
  panel.emptyHand();
  hasFruit[side] = true;
  scene.hideAllHints();
  scene.stopActions();
  scene.settingPanel.ShowSettingPanel();
  scene.lockTouch(0.6f);

  panel.second.held.run(sequence(moveTo(0.2f, kSides[side].fruitTo), parkSelf()));
  panel.second.item(fruit).run(sequence(delay(0.4f), scaleTo(0.2f, 1)));
  cups[side].topper.run(sequence(
      delay(0.4f), FxImageChange::create(numbered("Decoration_Fruit_OnCupcake{}.png", fruit)),
      fadeIn(0.1f), FxSoundAction::create(kSides[side].sound, kSides[side].soundSeconds)));
  scene.timers().once("LastTool_Complete_p4", 0.6f, [this] { LastTool_Complete_p4(); });
}

void Garnish::LastTool_Complete_p4() {
  if (!hasFruit[0] || !hasFruit[1]) return;
  panel.freeze();
  garnished();
}

void Garnish::Close_Part() {
  KitchenStep::Close_Part();
  panel.clearAway();
}

}  // namespace tortelane::cupcake
