/*
 * Runs the jam scene with spreading as its single step, and starts the finale once all the
 * pancakes have jam.
 */
#include "levels/pancake/jam/jam_scene.h"

namespace tortelane {

PanCake_Subview4::PanCake_Subview4()
    : Kitchen({.hintLayers = kWithSlotHints, .hintsFirst = true}, Table::Clothed),
      spreading(*this, [this] { View_Complete(); }) {
  hidePromotions();
  playLevelMusic();
  cookInOrder({&spreading}, 1.5f);
}

void PanCake_Subview4::View_Complete() {
  // This is called after every spread, so the first calls find pancakes still bare and return. The
  // second test keeps the finale from starting twice.
  if (!spreading.done() || finale.started()) return;
  audio().stopAll();
  arrowHint().HideHint();
  DisableTouch();
  finale.start({.voice = "WOW IT'S READY NOW .mp3"});
}

}  // namespace tortelane
