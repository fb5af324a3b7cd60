/*
 * Lets the child drag fruits from five plates to two places on the tray. A touch on a plate makes
 * loose sprites for the layers of that fruit, which follow the finger until drop() finds it in the
 * zone of a free place or the finger lifts elsewhere and sendBack() returns them. The result goes
 * into choices.selectedFruits, where 0 marks a free place, so the same array also decides which
 * places still accept a fruit. The second fruit ends the step through the chosen callback.
 */
#include "levels/fruit_candy/fruit_choice.h"

#include <utility>

namespace tortelane::fruit_candy {
namespace {

constexpr Vec2 kFirstPlate{137, 165};
constexpr float kPlateSpacing = 188;
constexpr Vec2 kOnPlate[kChoices] = {{70, 35}, {80, 35}, {80, 35}, {80, 35}, {70, 35}};
constexpr Vec2 kFoot{0.5f, 0};
constexpr Arrow kTakeFruit{{128, 285}};

// The zone and the burst depend on how the drop is made, and differ only in height: both lie 170
// lower for a lifted finger, as with 369 and 199 for the zones.
struct TrayPlace {
  Vec2 at;
  Arrow arrow;
  ByFinger<Rect> zone;
  ByFinger<Vec2> burst;
};

constexpr TrayPlace kPlaces[kCandies] = {
    {.at = {371, 371},
     .arrow = {{372, 519}},
     .zone = {{283, 369, 174, 140}, {283, 199, 174, 140}},
     .burst = {{371, 471}, {371, 301}}},
    {.at = {643, 371},
     .arrow = {{645, 519}},
     .zone = {{564, 369, 174, 140}, {564, 199, 174, 140}},
     .burst = {{643, 471}, {643, 301}}},
};

struct Piece {
  int layer;
  int zInHand;
  /// A stick goes in at z 1, between the first two.
  unsigned zOnTray;
  /// How it spends the 0.2 s of a drop.
  float waits;
  // waits and slides add up to 0.2 in every row, so all layers of a fruit reach their place and
  // their z on the tray at the same moment. The plum's last layer waits 0.2 s and then moves in no
  // time.
  float slides;
};

/// Only the plum has the last.
constexpr Piece kPieces[] = {{1, 9, 0, 0, 0.2f}, {2, 10, 2, 0, 0.2f}, {4, 10, 0, 0.2f, 0}};

}  // namespace

FruitChoice::FruitChoice(LevelSceneFrame& scene, Sprite& toolPanel, Choices& choices,
                         Callback chosen)
    : KitchenStep(scene), toolPanel(toolPanel), choices(choices), chosen(std::move(chosen)) {
  for (int i = 0; i < kChoices; ++i) {
    // The fruits are children of their plates, so kOnPlate is measured within the plate. Plates
    // start transparent and fruits at scale 0, and EnterToolPanel() brings both into view.
    const Vec2 at = kFirstPlate + Vec2{kPlateSpacing * static_cast<float>(i), 0};
    fruitPlates[i] = &addSprite({.picture = "Plate-On-Panel.png", .at = at, .opacity = 0});
    plateFruits[i] = &fruitPlates[i]->addSprite(
        {numbered("Ph3_p1_Fruits_OnPanel_{}.png", i + 1), kOnPlate[i], 0, kFoot, 0});
  }
  EnterToolPanel(1);
}

void FruitChoice::EnterToolPanel(float wait) {
  // With a wait of 1 the panel rises from 1 s to 1.3 s, and plates and fruits follow from 1.4 s to
  // 1.7 s.
  toolPanel.run(sequence(panelRises(wait),
                         FxSoundAction::create("TIME TO TAKE YOUR FAVORITE FRUITS.mp3", 3)));
  for (Sprite* plate : fruitPlates) plate->run(sequence(delay(wait + 0.4f), fadeIn(0.3f)));
  for (Sprite* fruit : plateFruits) fruit->run(itemGrows(wait));
}

void FruitChoice::ExitToolPanel(float wait) {
  toolPanel.run(panelSinks(wait));
  for (Sprite* plate : fruitPlates) plate->run(sequence(delay(wait), fadeOut(0.3f)));
  for (Sprite* fruit : plateFruits) fruit->run(itemShrinks(wait));
}

void FruitChoice::askToChoose(const ChoicePopup::Layout& layout) {
  sign = &ChoicePopup::PopupCreate(scene, layout, [this] { scene.pointAt(kTakeFruit); });
}

void FruitChoice::onTouchesBegan() {
  // The test of selectedTool ends the loop at the first pick, so one touch can't take two fruits.
  // A busy fruit, for instance one still growing, can't be taken.
  for (int i = 0; i < kChoices && selectedTool == 0; ++i) {
    if (touches(i) && !plateFruits[i]->busy()) pick(i + 1);
  }
}

void FruitChoice::onTouchesMoved() {
  if (selectedTool == 0) return;
  for (Sprite* piece : fruitPieces) piece->setPosition(scene.touchPoint);
  drop(Finger::Moving);
}

void FruitChoice::onTouchesEnded() {
  if (selectedTool != 0 && !drop(Finger::Lifted)) sendBack();
}

bool FruitChoice::touches(int index) const {
  const Sprite& plate = *fruitPlates[index];
  // The fruit's bounds are in the plate's coordinates, so the touch is converted before it is
  // tested against them.
  return plate.holds(scene.touchPoint) ||
         plateFruits[index]->holds(plate.fromParent(scene.touchPoint));
}

void FruitChoice::pick(int fruit) {
  if (sign) sign->choiceMade();
  selectedTool = fruit;
  scene.arrowHint().HideHint();
  scene.stopActions();
  for (int place = 0; place < kCandies; ++place) {
    if (!fruitOnTray(place)) scene.hint(place).ShowArrowHint(kPlaces[place].arrow);
  }
  scene.tapSound();
  // Only hidden, so that sendBack() can bring it back.
  plateFruits[fruit - 1]->setScale(0);
  Create_Used_Fruits(fruit);
}

void FruitChoice::Create_Used_Fruits(int fruit) {
  fruitPieces.clear();
  for (const Piece& piece : std::span(kPieces).first(fruit == kPlum ? 3 : 2)) {
    fruitPieces.push_back(&scene.addSprite(
        {fruitPicture(fruit, piece.layer), scene.touchPoint, piece.zInHand, kFoot}));
    FxEffects::BouncingJelly_Inner(*fruitPieces.back(), 0.1f, 0);
  }
}

bool FruitChoice::drop(Finger finger) {
  for (int place = 0; place < kCandies; ++place) {
    if (!fruitOnTray(place) && kPlaces[place].zone[finger].holds(scene.touchPoint)) {
      setOnTray(place, finger);
      return true;
    }
  }
  return false;
}

void FruitChoice::setOnTray(int place, Finger finger) {
  scene.hideAllHints();
  // Fills the place and empties the hand in one go. The layers remain in fruitPieces until the
  // next pick, but with selectedTool at 0 they no longer follow the finger.
  choices.selectedFruits[place] = std::exchange(selectedTool, 0);
  for (std::size_t i = 0; i < fruitPieces.size(); ++i) {
    Sprite& piece = own(*fruitPieces[i]);
    // The rest of its hop would carry it off its place.
    piece.stopActions();
    FxEffects::BouncingJelly_Square(piece, 0.2f, 0);
    piece.run(sequence(delay(kPieces[i].waits), moveTo(kPieces[i].slides, kPlaces[place].at),
                       FxZorderLocal::create(kPieces[i].zOnTray)));
  }
  sparkle(scene, kPlaces[place].burst[finger]);

  if (++fruitsPlaced < kCandies) return scene.lockTouch(0.3f);
  // chosen() starts the stick step at once, on the same panel. This step's panel sinks from 0.6 s
  // to 0.9 s and the next one's rises from 1 s, so the two don't collide. The stick boxes are full
  // size at 1.7 s, which is when touch returns.
  scene.lockTouch(1.7f);
  ExitToolPanel(0.2f);
  chosen();
}

void FruitChoice::sendBack() {
  const int index = std::exchange(selectedTool, 0) - 1;
  scene.hideAllHints();
  if (fruitsPlaced == 0) scene.pointAt(kTakeFruit);
  for (Sprite* piece : fruitPieces) {
    scene.releaseTool(*plateFruits[index], *piece, fruitPlates[index]->position(), 0.2f);
    // These sprites were made for this pick alone, so they go once the flight of 0.2 s is over.
    piece->run(sequence(delay(0.2f), removeSelf()));
  }
  fruitPieces.clear();
}

}  // namespace tortelane::fruit_candy
