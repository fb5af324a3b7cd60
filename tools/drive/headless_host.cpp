/*
 * Runs the engine frame by frame on a clock that is counted, not measured. Touches and the back
 * key go into the engine's input and are followed by one frame, so the game has had a step to
 * react when the call returns. The same frame count gives every event its time, and the scene can
 * be listed or drawn between frames.
 */
#include "drive/headless_host.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/scene/draw_order.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"

namespace tortelane {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tortelane-XXXXXX") {
  // mkdtemp writes the chosen name over the six X's in place, so path_ then names the real folder.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

bool Sighting::inView() const {
  return shown && opacity > 0 && box.meets({0, 0, kDesignSize.width, kDesignSize.height});
}

std::string HeadlessHost::builtPack() { return TORTELANE_PACK; }

// The engine borrows the devices and the recorder, so they are declared before it: they are built
// first and outlive it.
HeadlessHost::HeadlessHost(const Options& options)
    : fps_(options.fps),
      engine_({options.video ? *options.video : *video_,
               options.speaker ? *options.speaker : speaker_, java_, browser_, recorder_},
              {options.assets.empty() ? builtPack() : options.assets,
               options.store.empty() ? scratch_.path() : options.store, options.seed}) {}

void HeadlessHost::frame() {
  // Dividing the count avoids the drift of adding up 1/fps: frame 90 at 60 fps is at 1.5 s. The
  // time is set before the engine advances, so what happens in a frame bears that frame's number.
  recorder_.now = static_cast<double>(++frames_) / fps_;
  const auto advance = [this] { engine_.advance(1.0 / fps_); };
  frameWrapper ? frameWrapper(advance) : advance();
}

void HeadlessHost::wait(double seconds) {
  // At 30 fps, 0.51 s is 15.3 frames and runs 15. Zero or less runs none.
  for (long long left = std::llround(seconds * fps_); left > 0; --left) frame();
}

void HeadlessHost::down(Vec2 point) {
  engine_.input().touchDown(point);
  frame();
}

void HeadlessHost::move(Vec2 point) {
  engine_.input().touchMove(point);
  frame();
}

void HeadlessHost::up() {
  engine_.input().touchUp();
  frame();
}

void HeadlessHost::back() {
  engine_.input().backKey();
  frame();
}

std::string HeadlessHost::scene() const { return engine_.scene() ? engine_.scene()->name() : ""; }

std::vector<Sighting> HeadlessHost::nodes() const {
  std::vector<Sighting> sightings;
  for (const auto& [node, toWindow] : drawOrder(*engine_.scene(), Include::Hidden)) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const auto* label = sprite ? nullptr : dynamic_cast<const Label*>(node);
    if (!sprite && !label) continue;
    const auto* bar = dynamic_cast<const ProgressBar*>(node);
    sightings.push_back({.picture = sprite ? sprite->pictureName() : label->text(),
                         .isLabel = !sprite,
                         .box = toWindow.bounds(node->size()),
                         .shown = node->shown(),
                         .opacity = node->opacity(),
                         .rotation = node->rotation(),
                         .actions = node->actionCount(),
                         .percent = bar ? std::optional(bar->percent()) : std::nullopt});
  }
  return sightings;
}

bool HeadlessHost::shot(const std::string& file) { return engine_.capture({1280, 768}, file); }

}  // namespace tortelane
