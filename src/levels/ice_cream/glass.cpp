/*
 * Moves three glass parts and a milk fill in and out together, while the fill's level stays
 * untouched, so the glass returns as full as it left.
 */
#include "levels/ice_cream/glass.h"

#include "levels/ice_cream/motion.h"

namespace tortelane::ice_cream {
namespace {

constexpr SpriteLayout kParts[] = {
    {.picture = "Icecream_Glass_Part_1.png", .at = {331.23f, 482.74f}, .opacity = 0},
    {.picture = "Icecream_Glass_Part_2.png", .at = {341.28f, 481.76f}, .opacity = 0},
    {.picture = "Icecream_Glass_Part_3.png", .at = {341.28f, 481.76f}, .opacity = 0},
};
constexpr Vec2 kAway{250, 0};

ProgressBar& addFill(Sprite& back) {
  // The fill is a child of the second part, centred on it, and so travels with it.
  return ProgressBar::addTo(back, {"Icecream_Glass_Part_4.png", back.size().centre()},
                            Fill::Upward);
}

}  // namespace

Glass::Glass(Node& scene)
    : parts{&scene.addSprite(kParts[0]), &scene.addSprite(kParts[1]), &scene.addSprite(kParts[2])},
      glassFill(addFill(*parts[1])) {}

void Glass::GlassEntry() {
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->run(bounceIn(kParts[i].at));
  // ExitIceGlass leaves the fill hidden, so a fade alone wouldn't bring it back.
  glassFill.show();
  glassFill.setOpacity(0);
  glassFill.run(fadeIn(0.3f));
}

void Glass::ExitIceGlass() {
  // On one part only, so that the sound plays once.
  parts.front()->run(exitSound(0.3f));
  for (Sprite* part : parts) part->run(bounceAway(*part));
  glassFill.run(sequence(delay(0.2f), hideSelf()));
}

void Glass::GlassExit() {
  for (Sprite* part : parts) part->run(together(exitSound(0.2f), swingOut(0.2f, kAway)));
  glassFill.run(fadeOut(0.2f));
}

}  // namespace tortelane::ice_cream
