/*
 * Ties the ports, assets, audio, input and scenes into one frame loop. The host calls advance()
 * for each frame and draw() to paint it, while the free functions find the engine through one
 * pointer that the constructor sets and the destructor clears. A new scene passes from next_ to
 * scene_, and the old one waits in leaving_ until the transition is over.
 */
#include "engine/engine.h"

#include <cassert>
#include <utility>

#include "engine/scene/canvas.h"

namespace tortelane {
namespace {

Engine* runningEngine = nullptr;

}  // namespace

Engine& engine() {
  assert(runningEngine);
  return *runningEngine;
}

Assets& assets() { return engine().assets(); }
Audio& audio() { return engine().audio(); }
Random& dice() { return engine().dice(); }
const Frame& currentFrame() { return engine().frame(); }

Engine* Engine::running() { return runningEngine; }

Engine::Engine(const Ports& ports, const Settings& settings)
    : ports_(ports),
      assets_(settings.assetFolder, ports.video, ports.observer),
      audio_(ports.speaker, assets_, ports.observer),
      store_(settings.storeFolder),
      dice_(settings.seed) {
  assert(!runningEngine);
  runningEngine = this;
}

Engine::~Engine() {
  // Scenes go first, while their destructors can still reach the engine.
  removed_.clear();
  // A scene still waiting here was never started, but it is destroyed under the same rule.
  next_.reset();
  leaving_.reset();
  scene_.reset();
  runningEngine = nullptr;
}

void Engine::advance(double seconds) {
  if (paused_) return;
  frame_ = {frame_.number + 1, seconds};
  audio_.update(seconds);
  if (!scene_) return;

  if (inTransition()) {
    transition_.advance(seconds);
    leaving_->linger(frame_);
  }
  input_.deliverTo(*scene_);
  scene_->advance(frame_);

  // Changing only now keeps a scene that asked for its own replacement alive until its update has
  // returned.
  if (next_) changeScene();
  if (!inTransition()) {
    leaving_.reset();
    transition_ = {};
  }
  // Also not reached while paused, so nodes removed then wait for the next running frame.
  removed_.clear();
}

void Engine::replaceScene(ScenePtr scene, Transition transition) {
  next_ = std::move(scene);
  // A transition needs a scene to leave, because advance() and paint() dereference leaving_.
  nextTransition_ = scene_ ? std::move(transition) : Transition{};
  if (!scene_) changeScene();
}

void Engine::changeScene() {
  leaving_ = std::exchange(scene_, std::move(next_));
  transition_ = std::exchange(nextTransition_, {});
  // The input holds plain pointers to nodes of the old scene, which must not outlive it.
  input_.discard();
  observer().sceneStarted(scene_->name());
}

void Engine::pause() {
  paused_ = true;
  // The end of a touch is only queued here; its listeners hear it in the first frame after
  // resume().
  input_.suspend();
}

void Engine::resume() {
  paused_ = false;
  input_.resume();
}

void Engine::draw() {
  ports_.video.present([this](Size pixels) { paint(pixels); });
}

bool Engine::capture(Size pixels, const std::string& path) {
  return ports_.video.capture(pixels, path, [this](Size size) { paint(size); });
}

void Engine::paint(Size pixels) {
  if (!scene_) return;
  Canvas canvas(ports_.video, pixels);
  canvas.drawTree(transition_.showsOldScene() ? *leaving_ : *scene_);
  transition_.drawCurtain(canvas);
}

std::optional<JavaValue> Engine::callJava(const JavaCall& call) {
  observer().javaCalled(call);
  return ports_.java.call(call);
}

void Engine::openAddress(const std::string& address) {
  observer().addressOpened(address);
  ports_.browser.open(address);
}

}  // namespace tortelane
