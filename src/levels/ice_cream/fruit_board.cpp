/*
 * Lets a fruit be dragged onto the board and then a knife to the fruit, after which timed actions
 * do the cutting. One set of touch handlers serves both drags: fruitState decides through
 * offered() which row can be picked up, going from Empty to FruitOnBoard in layFruit and to
 * Chopped in chop. The callback runs as the knife starts, not when it ends, so the owner has to
 * wait out the strokes before it calls KnifeExit. flavour() tells the chosen fruit only once one
 * has been laid.
 */
#include "levels/ice_cream/fruit_board.h"

#include <span>

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr SpriteLayout kShelf{"Icecream_Self.png", {377.27f, 455.82f}};
constexpr SpriteLayout kShadow{
    .picture = "Fruit_Shadow.png", .at = {343, 448}, .z = 1, .visible = false};
constexpr int kOnBoardZ = 5;
constexpr int kHeldKnifeZ = 12;
constexpr Vec2 kAway{100, 0};

/// A place on the shelf: first a fruit's, then a knife's.
struct Slot {
  Vec2 fruit;
  // A distance to the right, not a position: the first fruit ends at 201.53 + 450 = 651.53, past
  // kCounterEnd.
  float fruitLeavesBy;
  Vec2 knifeWaits;
  // Staggers the entries: with a swing of 0.5 s the knives arrive 0.7, 1.1 and 1.6 s after
  // KnifeEntry.
  float knifeEntersAfter;
  Vec2 knife;
  float knifeLeavesBy;
};

constexpr Slot kSlots[kFlavourCount] = {
    {{201.53f, 294.10f}, 450, {106, 294.10f}, 0.2f, {201.53f, 295.07f}, 350},
    {{368.19f, 295.07f}, 350, {106, 295.07f}, 0.6f, {368.19f, 295.07f}, 250},
    {{536.97f, 295.07f}, 150, {106, 295.07f}, 1.1f, {536.97f, 295.07f}, 150},
};

constexpr Rect kBoardZone{355.16f, 424.76f, 250, 250};
constexpr Rect kFruitZone{349.22f, 410.83f, 200, 200};
constexpr Vec2 kFruitRing{379, 466};
constexpr Vec2 kKnifeRing{379, 469};
constexpr Vec2 kFruitStars{375.16f, 475.76f};
constexpr Vec2 kChoppedStars{379.22f, 473.74f};
constexpr Arrow kTakeKnife{{194, 405}};

constexpr std::string_view kCheers[] = {"WELL DONE .mp3", "VERY GOOD .mp3", "VERY NICE .mp3",
                                        "SUPERB .mp3"};

// Seconds per stroke. A down and an up take 1 s together, the same interval that partPieces leaves
// between two cuts.
constexpr float kStroke = 0.5f;
constexpr Vec2 kDown{0, -40};
constexpr Vec2 kShortUp{-20, 40};
constexpr Vec2 kLongUp{-30, 40};
constexpr Vec2 kBananaStrokes[] = {kDown, kShortUp, kDown, kShortUp, kDown, kShortUp};
constexpr Vec2 kChocolateStrokes[] = {kDown, kLongUp, kDown, kLongUp, kDown, kShortUp};
constexpr Vec2 kStrawberryStrokes[] = {kDown, kLongUp, kDown, kLongUp, kDown};

// Piece numbers from right to left, which is the order in which they come off.
constexpr int kFivePieces[] = {5, 4, 3, 2, 1};
constexpr int kFourPieces[] = {1, 2, 3, 4};
/// How far each cut pushes its piece. The last piece stays where it is.
constexpr float kSlides[] = {50, 35, 20, 5};

struct Fruit {
  Vec2 onBoard;
  std::span<const int> pieces;
  Vec2 knifeStart;
  std::span<const Vec2> strokes;
  float firstCutHeard;
};

constexpr Fruit kFruits[kFlavourCount] = {
    {{362.19f, 500}, kFivePieces, {428.18f, 430.85f}, kBananaStrokes, 0},
    {{372.19f, 475}, kFivePieces, {428.18f, 430.85f}, kChocolateStrokes, 0.3f},
    {{372.19f, 475}, kFourPieces, {418.18f, 430.85f}, kStrawberryStrokes, 0.3f},
};

std::string pictureOf(std::string_view pattern, std::size_t index) {
  return numbered(pattern, static_cast<int>(index) + 1);
}

}  // namespace

FruitBoard::FruitBoard(Stall& stall, Callback chopping)
    : Stage(stall, std::move(chopping)), board(addFoldedLayer(stall)) {
  board.addSprite(kShelf);
  fruitShadow = &board.addSprite(kShadow);
  for (std::size_t i = 0; i < kFlavourCount; ++i) {
    knives.onShelf[i] = &board.addSprite({.picture = pictureOf("Icecream_2_Panel_2_{}.png", i),
                                          .at = kSlots[i].knifeWaits,
                                          .opacity = 0,
                                          .visible = false});
    fruits.onShelf[i] =
        &board.addSprite({pictureOf("Icecream_2_Panel_1_{}.png", i), kSlots[i].fruit});
    fruits.inHand[i] = &addAside(pictureOf("Icecream_2_Move_2_{}.png", i));
    knives.inHand[i] = &addAside(pictureOf("Icecream_2_Move_Knife_2_{}.png", i));
    for (std::size_t piece = 1; piece <= kFruits[i].pieces.size(); ++piece) {
      pieces[i].push_back(&addAside(fmt::format("Icecream_2_Cut_Fruit_{}_{}.png", i + 1, piece)));
    }
  }
}

Sprite& FruitBoard::addAside(std::string_view picture) {
  return board.addSprite({picture, kParked, kOnBoardZ});
}

void FruitBoard::popIn() {
  board.run(sequence(delay(0.9f), together(entrySound(0.2f), scaleTo(0.2f, 1))));
}

void FruitBoard::onTouchesBegan() {
  if (isDragging || fruitState == State::Chopped) return;
  const Vec2 finger = board.fromParent(stall.touchPoint);
  for (std::size_t i = 0; i < kFlavourCount; ++i) {
    const Sprite& thing = *offered().onShelf[i];
    // A thing still swinging in or out is busy and can't be taken. The check on the copy covers
    // one on its way back: its pending hideSelf would otherwise hide it in her hand.
    const bool settled = thing.visible() && !thing.busy() && !offered().inHand[i]->busy();
    if (settled && thing.holds(finger)) return pick(i);
  }
}

void FruitBoard::onTouchesMoved() {
  if (!isDragging) return;
  offered().inHand[chosenIndex]->setPosition(dragPoint());
  if (fruitState == State::Empty) {
    if (kBoardZone.holds(dragPoint())) layFruit();
  } else if (kFruitZone.holds(dragPoint())) {
    chop();
  }
}

void FruitBoard::onTouchesEnded() {
  if (!isDragging) return;
  isDragging = false;
  putBack(*offered().inHand[chosenIndex], *offered().onShelf[chosenIndex], 0.3f);
  pointAtShelfSoon(fruitState == State::Empty ? 0.5f : 1);
}

void FruitBoard::pointAtShelfSoon(float wait) {
  // The state is captured by value now and compared when the wait is over, so an arrow to the
  // fruits is dropped once one is on the board.
  pointAtSoon(fruitState == State::Empty ? kTakeFruit : kTakeKnife, wait,
              [this, then = fruitState] { return fruitState == then; });
}

void FruitBoard::pick(std::size_t index) {
  // First a fruit's index and later a knife's, which is why layFruit saves the fruit in dishFruit.
  chosenIndex = index;
  offered().onShelf[index]->hide();
  Sprite& held = *offered().inHand[index];
  held.setPosition(stall.touchPoint);
  held.show();
  if (fruitState == State::Empty) {
    startDrag(kFruitRing);
    Stall::TapEffects(held);
  } else {
    startDrag(kKnifeRing);
    held.setZ(kHeldKnifeZ);
  }
}

void FruitBoard::layFruit() {
  finishDrag();
  // Set before pointAtShelfSoon, which picks its arrow by this state. It also turns offered() to
  // the knives, so the fruits can't be taken while they leave.
  fruitState = State::FruitOnBoard;
  dishFruit = static_cast<Flavour>(chosenIndex);
  stall.burstStars(kFruitStars);
  audio().play("put_on_tray3.mp3");
  stall.StartSound("KINDLY CHOP IT .mp3", 0.3f);
  pointAtShelfSoon(1);

  // Lying on one spot, the pieces look like the whole fruit.
  for (Sprite* piece : pieces[chosenIndex]) piece->setPosition(kFruits[chosenIndex].onBoard);
  fruits.inHand[chosenIndex]->hide();
  fruits.inHand[chosenIndex]->park();
  fruitShadow->show();
  FruitExit();
}

void FruitBoard::FruitExit() {
  for (std::size_t i = 0; i < kFlavourCount; ++i) {
    fruits.onShelf[i]->run(swingOut(0.5f, {kSlots[i].fruitLeavesBy, 0}));
  }
  stall.timers().once("KnifeEntry", 0.5f, [this] { KnifeEntry(); });
}

void FruitBoard::KnifeEntry() {
  for (std::size_t i = 0; i < kFlavourCount; ++i) {
    const Slot& slot = kSlots[i];
    knives.onShelf[i]->show();
    knives.onShelf[i]->run(sequence(delay(slot.knifeEntersAfter), swingIn(0.5f, slot.knife)));
  }
}

void FruitBoard::chop() {
  // Ends the drag first, or lifting the finger would send the knife home a second time while it
  // cuts.
  finishDrag();
  fruitState = State::Chopped;
  fruitShadow->hide();
  stall.StartSound(dice().oneOf(kCheers), 0.3f);
  stall.StartSound("ADD THE PIECES IN THE MILK .mp3", 3.5f);
  workKnife();
  partPieces();
  done();
}

void FruitBoard::workKnife() {
  const Fruit& fruit = kFruits[indexOf(dishFruit)];
  std::vector<Action> strokes;
  // Each stroke starts where the one before ended. For strawberry, three downs and two long ups
  // shift the knife by (-60, -40) in 2.5 s.
  for (const Vec2 stroke : fruit.strokes) strokes.push_back(moveBy(kStroke, stroke));
  const float seconds = kStroke * static_cast<float>(strokes.size());

  Sprite& knife = *knives.inHand[chosenIndex];
  knife.setPosition(fruit.knifeStart);
  knife.run(sequence(std::move(strokes)));
  // Runs beside the strokes and not after them, hence the delay of their full length: for
  // strawberry the knife sets off at 2.5 s and the shelf copy shows at 2.8 s.
  putBack(knife, *knives.onShelf[chosenIndex], 0.3f, seconds);
}

void FruitBoard::partPieces() {
  const Fruit& fruit = kFruits[indexOf(dishFruit)];
  for (std::size_t cut = 0; cut + 1 < fruit.pieces.size(); ++cut) {
    const float wait = 2 * kStroke * static_cast<float>(cut);
    // Piece numbers start at 1 and the vector at 0. At the second cut of banana, number 4 is at
    // index 3 and slides by 35 after 1 s.
    Sprite& piece = *pieces[indexOf(dishFruit)][fruit.pieces[cut] - 1];
    piece.run(sequence(delay(wait), moveBy(0.2f, {kSlides[cut], 0})));
    stall.sayAfter(fruit.firstCutHeard + wait, "cutting.mp3", kStroke);
  }
}

void FruitBoard::KnifeExit() {
  stall.burstStars(kChoppedStars);
  for (std::size_t i = 0; i < kFlavourCount; ++i) {
    knives.onShelf[i]->run(together(swingBy(0.2f, {kSlots[i].knifeLeavesBy, 0}), fadeOut(0.5f)));
  }
  // The board starts once the knives have swung out and is parked 0.4 s from now, ahead of the
  // glass that the scene brings back at 0.7 s.
  board.run(sequence(delay(0.2f), swingBy(0.2f, kAway), parkSelf()));
}

}  // namespace tortelane::ice_cream
