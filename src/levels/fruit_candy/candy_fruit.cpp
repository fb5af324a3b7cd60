/*
 * Builds a skewered fruit as one sprite with its layers, stick, coats and drips as children, so
 * that moving the fruit moves them all. The coats and drips start at opacity 0, and the player's
 * choices decide the pictures.
 */
#include "levels/fruit_candy/candy_fruit.h"

namespace tortelane::fruit_candy {
namespace {

constexpr Vec2 kWings{-312, 460};

// Children with a negative z are drawn behind the fruit itself, the others in front.
Sprite& addLayer(Sprite& fruit, std::string_view picture, int z, int opacity = 255) {
  return fruit.addSprite(
      {.picture = picture, .at = fruit.size().centre(), .z = z, .opacity = opacity});
}

std::string sugarPicture(int fruit, int colour) {
  return fmt::format("Ph3_p3_Fruits_OnPlate_Sugar_{}_{}.png", fruit, colour);
}

}  // namespace

// `number` is set first because the later initialisers build their file names from it. The stick
// starts at the fruit's top edge, 3 to the right of the middle, or 3 to the left for fruit 3.
CandyFruit::CandyFruit(Node& scene, const Choices& choices, int index)
    : number(choices.selectedFruits[index]),
      fruit(scene.addSprite({fruitPicture(number, 1), kWings, 2})),
      fruitLayer2(addLayer(fruit, fruitPicture(number, 2), 2)),
      fruitLayer3(addLayer(fruit, fruitPicture(number, 3), -1)),
      stick(fruit.addSprite({stickPicture(choices.selectedSticks[index]),
                             {fruit.width() / 2 + (number == 3 ? -3.f : 3.f), fruit.height()},
                             1})),
      sugarCoat(addLayer(fruit, sugarPicture(number, choices.flavourColour), 3, 0)),
      creamCoat(addLayer(fruit, numbered(creamPictures(), choices.flavourColour), 3, 0)) {
  fruitLayer3.hide();
  const float width = fruit.width();
  // On a fruit 150 wide the drips sit at x 100, 0, 150 and 150.
  const Vec2 drips[] = {{width / 1.5f, 0}, {0, 15}, {width, 25}, {width, 50}};
  for (std::size_t i = 0; i < plateDrops.size(); ++i) {
    plateDrops[i] = &fruit.addSprite(
        {.picture = fmt::format("Ph3_p3_PlateDrop_{}_{}.png", choices.flavourColour, i + 1),
         .at = drips[i],
         .z = -1,
         .opacity = 0});
  }
}

std::string CandyFruit::creamPictures() const {
  // The doubled braces survive as "{}": fruit 2 gives "Ph3_p3_Fruits_OnPlate_Cream_2_{}.png",
  // ready for the syrup's number.
  return fmt::format("Ph3_p3_Fruits_OnPlate_Cream_{}_{{}}.png", number);
}

}  // namespace tortelane::fruit_candy
