/*
 * Builds the glass from stacked pictures and fills it with juices, cream, sprinkles, a straw and
 * fruit. The constructor makes the sprites once, some of them hidden, parked or still without a
 * picture, and later calls give them a picture, a place or an action; only a sprinkle adds a
 * sprite of its own. poursDone drives the pouring: it picks the fill and its level, and decides
 * when the glass counts as full. Cream, straw and fruit are placed from creamPoint(), which
 * depends on the glass.
 */
#include "levels/smoothie/decoration/glass.h"

#include <ranges>

#include "levels/common/garnish/pill_sprinkle.h"

namespace tortelane::smoothie {
namespace {

struct Shape {
  Vec2 at;
  Vec2 fillPoint;
  Vec2 juiceTopPoint;
  Vec2 creamPoint;
  float creamScale;
};

constexpr Shape kShapes[] = {
    {{570, 463}, {510, 463}, {510, 463}, {512, 601}, 0.8f},
    {{570, 463}, {515, 463}, {515, 463}, {516, 579}, 0.8f},
    {{570, 489}, {510, 529}, {510, 529}, {510, 659}, 0.75f},
    {{570, 489}, {500, 529}, {500, 519}, {503, 636}, 0.72f},
    {{570, 463}, {510, 463}, {510, 463}, {511, 579}, 0.9f},
};

// Back to front: juice and straw stand between the back and the front of the glass, the cream lies
// over the straw, and only the near half of a slice comes before the front.
constexpr int kBackZ = 1;
constexpr int kJuiceZ = 2;
constexpr int kToppingZ = 3;
constexpr int kFrontZ = 4;
constexpr int kBeforeRimZ = 6;

constexpr Vec2 kShadow{570, 463};
constexpr Vec2 kStream{545, 539};
// Each level is counted from the bottom, not from the juice before, so the visible bands are 35,
// 35 and 30.
constexpr float kJuiceLevels[kFruits] = {35, 70, 100};
constexpr Vec2 kCreamRisesFrom{500, 397};
constexpr float kSprinklesLeft = 460;
constexpr float kSprinklesRight = 560;

// From the cream.
constexpr float kSprinklesBelow = 30;
constexpr float kSprinklesAbove = 20;
constexpr Vec2 kStraw{-90, -10};
constexpr Vec2 kFruitInCream{40, 15};
constexpr Vec2 kFruitOnRim{75, -30};

const Shape& shapeOf(int number) { return kShapes[number - 1]; }

/// Apple and kiwi; the other fruits are slices that straddle the rim.
bool sitsInCream(int fruit) { return fruit == 1 || fruit == 3; }

// Every layer rises from the bottom of the glass, so a later one must be behind the earlier ones.
std::array<ProgressBar*, kFruits> addJuiceFills(Layer& layer, Vec2 at) {
  std::array<ProgressBar*, kFruits> fills{};
  // At equal z the sprite added last is in front: fills[2] is added first and fills[0] last, while
  // the index still follows the pouring.
  for (ProgressBar*& fill : fills | std::views::reverse) {
    fill = &ProgressBar::addTo(layer, {.at = at, .z = kJuiceZ}, Fill::Upward);
  }
  return fills;
}

}  // namespace

Glass::Glass(Layer& layer, int number)
    : layer(layer),
      number(number),
      glassShadow(layer.addSprite({numbered("Ph2_p3_Empty-Glass{}-Shadow.png", number), kShadow})),
      glassFront(layer.addSprite(
          {numbered("Ph2_p3_Glass{}-Front.png", number), shapeOf(number).at, kFrontZ})),
      juiceStream(layer.addSprite({.at = kStream, .z = kJuiceZ, .visible = false})),
      juiceTop(
          layer.addSprite({.at = shapeOf(number).juiceTopPoint, .z = kJuiceZ, .visible = false})),
      juiceFills(addJuiceFills(layer, shapeOf(number).fillPoint)),
      strawOnGlass(layer.addSprite({"Ph2_p3_Straw-1.png", kParked, kJuiceZ})),
      cream(layer.addSprite({.at = kCreamRisesFrom, .z = kToppingZ, .scale = 0})),
      fruitOnGlass(layer.addSprite({.z = kToppingZ})),
      fruitBeforeRim(layer.addSprite({.z = kBeforeRimZ})) {
  layer.addSprite({numbered("Ph2_p3_Glass{}-Back.png", number), shapeOf(number).at, kBackZ});
}

Vec2 Glass::creamPoint() const { return shapeOf(number).creamPoint; }

std::string Glass::inThisGlass(std::string_view pattern, int fruit) const {
  return fmt::format(fmt::runtime(pattern), fruit, number);
}

void Glass::pourJuice(int fruit) {
  // The inner call fills in the fruit and turns the doubled braces into a new placeholder, which
  // the outer call counts from 1 to 4: for fruit 2, Flow-01 to Flow-04.
  const auto frames = numbered(numbered("Ph2_p3_Fruits{}_Flow-0{{}}.png", fruit), 1, 4);
  // Ends the frame loop of the pour before, which would otherwise go on alongside the new one.
  juiceStream.stopActions();
  juiceStream.run(forever(animate(frames, 0.1f)));
  juiceStream.run(sequence(delay(0.9f), showSelf(), delay(3), hideSelf()));

  ProgressBar& fill = *juiceFills.at(poursDone);
  fill.setPicture(inThisGlass("Ph2_p3_Fruits{}-Juice-fill_Glass{}.png", fruit));
  // The count goes up as the pour starts, so full() is already true when the third pour has only
  // begun.
  fill.run(sequence(delay(0.9f), progressTo(3, kJuiceLevels[poursDone++])));
}

void Glass::Show_juice_Top(int fruit) const {
  juiceTop.setPicture(inThisGlass("Ph2_p3_Fruits{}-Juice_top_Glass{}.png", fruit));
  juiceTop.setVisible(full());
}

void Glass::addCream(int flavour) const {
  cream.setPicture(numbered("Ph2_p3_Fruits{}-lcing.png", flavour));
  cream.run(together(scaleTo(0.5f, shapeOf(number).creamScale), moveTo(0.5f, creamPoint())));
}

void Glass::addSprinkle(int shaker) {
  // With glass 1 the cream rests at 601, so sprinkles land from 571 to 621.
  const Vec2 at{dice().between(kSprinklesLeft, kSprinklesRight),
                cream.y() + dice().between(-kSprinklesBelow, kSprinklesAbove)};
  sprinkles.push_back(&layer.addSprite({PillSprinkle::pillPicture(shaker), at, kToppingZ}));
}

void Glass::showStraw() const { strawOnGlass.setPosition(creamPoint() + kStraw); }

void Glass::putStraw(int straw) const {
  // A hop that is still going on would be added to the new place.
  strawOnGlass.stopActions();
  strawOnGlass.setPicture(numbered("Ph2_p3_Straw-{}.png", straw));
  showStraw();
  strawOnGlass.run(jumpBy(0.5f, {0, 0}, 35));
}

void Glass::putFruit(int fruit) const {
  if (sitsInCream(fruit)) {
    fruitOnGlass.setPicture(numbered("Ph2_p3_Fruits{}-On-Glass.png", fruit));
    fruitOnGlass.setPosition(creamPoint() + kFruitInCream);
    // Takes away the near half of a slice that was there before.
    fruitBeforeRim.park();
    return;
  }
  // Two halves at one place, with the front of the glass between them: z 3 and 6 around 4.
  fruitOnGlass.setPicture(numbered("Ph2_p3_Fruits{}-On-Glass_1.png", fruit));
  fruitBeforeRim.setPicture(numbered("Ph2_p3_Fruits{}-On-Glass_2.png", fruit));
  for (Sprite* half : {&fruitOnGlass, &fruitBeforeRim}) {
    half->setPosition(creamPoint() + kFruitOnRim);
  }
}

}  // namespace tortelane::smoothie
