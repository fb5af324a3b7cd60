/*
 * Lays out the batter table and queues its steps. The cocoa and the spoons are each given a
 * callback that fades in one layer of the main bowl. The members are built in drawing order, while
 * the list given to cookInOrder sets the order of play, so the two can be changed separately.
 */
#include "levels/pancake/batter/batter_scene.h"

#include "levels/pancake/batter/spoons.h"
#include "levels/pancake/mixing/mixing_scene.h"

namespace tortelane {
namespace {

constexpr Vec2 kMainBowl{515, 303};

}  // namespace

PanCakes_View::PanCakes_View()
    : Kitchen({.settingsZ = 100000, .hintsFirst = true}, Table::Bare),
      cocoa(*this, mixLayer(1)),
      pinkSpoon(*this, pancake::kPinkSpoon, mixLayer(2)),
      orangeSpoon(*this, pancake::kOrangeSpoon, mixLayer(3)),
      blueSpoon(*this, pancake::kBlueSpoon, mixLayer(4)),
      glassSpoon(*this, pancake::kGlassSpoon, mixLayer(5)),
      milk(*this),
      vinegar(*this) {
  hidePromotions();
  addMainBowl();
  Start_Vocal();
  cookInOrder({&milk, &vinegar, &cocoa, &pinkSpoon, &blueSpoon, &glassSpoon, &orangeSpoon}, 1.5f,
              [this] { re(); });
}

// The back and the mix layers share z 1, so the order of adding puts the layers over the back and
// each later layer over the earlier ones. The front, at z 5, covers them all.
void PanCakes_View::addMainBowl() {
  addSprite({"pancake_mainbowlBack.png", kMainBowl, 1});
  for (const std::string& picture : numbered("pancake_mixitem{}.png", 1, 5)) {
    mixLayers.push_back(&addSprite({.picture = picture, .at = kMainBowl, .z = 1, .opacity = 0}));
  }
  addSprite({"pancake_mainbowl_Front.png", kMainBowl, 5});
}

// This is called while the tools are being constructed, before mixLayers exists. The lambda
// therefore captures only the number and looks the sprite up when it runs; layer 1 is
// mixLayers[0].
pancake::FillBowl PanCakes_View::mixLayer(int layer) {
  return [this, layer](float seconds) { mixLayers[layer - 1]->run(fadeIn(seconds)); };
}

void PanCakes_View::Start_Vocal() {
  after(1, [] { globals.stop_sound = audio().play("1 let's make a cake today.mp3"); });
}

void PanCakes_View::re() { partSwitch.toScene(3, cake_view_part2::scene); }

}  // namespace tortelane
