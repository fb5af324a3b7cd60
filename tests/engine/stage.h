#pragma once

#include "engine/prelude.h"
#include "support/journey.h"
#include "support/log_tap.h"
#include "support/scratch_assets.h"

namespace tortelane {

constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

/// A layer that calls back every frame.
struct Ticker : Layer {
  explicit Ticker(Callback tick) : tick(std::move(tick)) { setUpdating(true); }
  void update(float) override { tick(); }
  Callback tick;
};

/// Layers for scenes that must be told apart by name.
struct Kitchen : Layer {};
struct Garden : Layer {};

/// An engine with an empty scene and a few plain pictures, at ten frames a second.
class Stage : public testing::Test {
 protected:
  Stage() {
    files.writePicture("red.png", 100, 40, kRed);
    files.writePicture("green.png", 60, 60, kGreen);
    clearStage();
  }

  /// A fresh scene, for the next row of a table.
  void clearStage() {
    const bool first = !engine().scene();
    engine().replaceScene(makeScene<Layer>());
    if (!first) host.frame();
    story.clear();
  }

  static Layer& layer() { return engine().scene()->layer(); }
  static Sprite& addRed(Vec2 at = {0, 0}) { return layer().addSprite({"red.png", at}); }

  /// A call-back that adds to the story.
  Callback note(std::string word) {
    return [this, word] { story += word; };
  }

  std::vector<std::string> namesOf(Event::Type type) const {
    std::vector<std::string> names;
    for (const Event& event : host.events()) {
      if (event.type == type) names.push_back(event.name);
    }
    return names;
  }

  std::string story;
  ScratchAssets files;
  LogTap warnings;
  HeadlessHost host{{.assets = files.path(), .fps = 10}};
};

}  // namespace tortelane
