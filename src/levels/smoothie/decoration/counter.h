#pragma once

#include "levels/common/scenery/worktop.h"

namespace tortelane::smoothie {

/// What all the steps of the decoration work at: the plate for the glass, and the panel below it.
struct Counter {
  static constexpr Vec2 kPanelHome{512, 134};

  explicit Counter(Node& scene)
      : background(scene.addSprite({Worktop::kKitchen, kCentre})),
        table(scene.addSprite(Worktop::kTable)),
        plate(scene.addSprite({"Ph2_p3_Plate.png", {512, 350}})),
        glassLayer(scene.add<Layer>(0)),
        toolPanel(scene.addSprite({"Panel-Ipad.png", kPanelHome})),
        probe(scene.addSprite({"Spa_pimple-remover.png", {-512, 384}, -1})) {}

  static Action panelLeaves() { return ease(backOut, moveTo(1, {513, -1500})); }
  static Action panelReturns(float seconds) { return ease(backOut, moveTo(seconds, kPanelHome)); }

  /// The area that a held tool reaches.
  Rect reach(Vec2 at, float scale) const {
    probe.setPosition(at);
    probe.setScale(scale);
    return probe.box();
  }

  Sprite& background;
  Sprite& table;
  Sprite& plate;
  Layer& glassLayer;
  Sprite& toolPanel;
  /// Behind the backdrop, so never seen: only its size matters.
  Sprite& probe;
};

}  // namespace tortelane::smoothie
