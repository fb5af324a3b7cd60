/*
 * Has the player drag one of five glasses onto the plate. The glasses and their shadows are two
 * rows with the same numbers: a press hides the shadow, a miss shows it again, and reaching the
 * plate parks both rows, sends the panel off and reports the number through `chosen`.
 */
#include "levels/smoothie/decoration/glass_choice.h"

#include <utility>

#include "levels/smoothie/handling.h"

namespace tortelane::smoothie {
namespace {

constexpr ItemRow::Layout kShadows{"Ph2_p3_Glass-{}-Shadow.png",
                                   2,
                                   {{{199, 174}, {369, 181}, {593, 165}, {756, 163}, {940, 170}}}};
constexpr ItemRow::Layout kGlasses{"Ph2_p3_Glass-{}-without_shadow.png",
                                   2,
                                   {{{165, 208}, {347, 208}, {545, 208}, {719, 208}, {909, 208}}}};

constexpr Vec2 kAboveFinger{0, 50};
constexpr Vec2 kOverPlate{514, 449};

constexpr Arrow kTakeGlass{{165, 352}};
constexpr Arrow kToPlate{{512, 420}};

}  // namespace

GlassChoice::GlassChoice(LevelSceneFrame& scene, const Counter& counter,
                         std::function<void(int)> chosen)
    : KitchenStep(scene),
      counter(counter),
      chosen(std::move(chosen)),
      panelGlassShadows(scene, kShadows),
      panelGlasses(scene, kGlasses) {
  panelGlassShadows.sendAllHome();
  panelGlasses.sendAllHome();
  scene.sayAfter(1, "Ph2_SELECT YOUR FAVORITE GLASS.mp3", 2.03f);
  // No arrow while a glass is in the hand, nor after the choice, when the whole row, glass 1
  // included, is parked.
  scene.pointAtIf(kTakeGlass, 2,
                  [this] { return heldGlassIndex == 0 && !panelGlasses[1].parked(); });
}

void GlassChoice::onTouchesBegan() {
  heldGlassIndex = panelGlasses.itemAt(scene.touchPoint);
  if (heldGlassIndex == 0) return;
  answerPick(scene, kToPlate);
  panelGlassShadows[heldGlassIndex].hide();
  panelGlasses[heldGlassIndex].run(scaleThrough(0.1f, {{1.1f, 0.9f}, {0.9f, 1.1f}, 1}));
}

void GlassChoice::onTouchesMoved() {
  if (heldGlassIndex == 0) return;
  Sprite& glass = panelGlasses[heldGlassIndex];
  glass.setPosition(scene.touchPoint + kAboveFinger);
  if (!glass.holds(kOverPlate)) return;

  answerDrop(scene);
  scene.toolBurst(counter.plate.position(), 0.1f);
  counter.toolPanel.run(sequence(delay(0.5f), Counter::panelLeaves()));
  panelGlasses.park();
  panelGlassShadows.park();
  // Cleared before the call, so the lift that ends this touch is not answered as a miss.
  chosen(std::exchange(heldGlassIndex, 0));
}

void GlassChoice::onTouchesEnded() {
  if (heldGlassIndex == 0) return;
  panelGlassShadows[std::exchange(heldGlassIndex, 0)].show();
  // Only the held glass has moved; the others are just put where they already stand.
  panelGlasses.sendAllHome();
  answerMiss(scene, kTakeGlass);
}

}  // namespace tortelane::smoothie
