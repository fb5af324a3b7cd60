/*
 * Drives a tree of nodes through a frame. Both entry points first collect the nodes that have work
 * into `active_`, which is refilled on each call, and then walk that list, not the tree. The
 * update and timer passes check `removed_`, so a node taken away earlier in the frame gets
 * neither.
 */
#include "engine/scene/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/particles/particle_system.h"

namespace tortelane {
namespace {

std::string classNameOf(const Layer& layer) {
  // `__cxa_demangle` returns memory from `malloc`, or null on failure, so `free` has to release
  // it.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string qualified = readable ? readable.get() : typeid(layer).name();
  // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace

Scene::Scene(std::unique_ptr<Layer> layer) : layer_(adopt(std::move(layer), 0)) {
  setName(classNameOf(layer_));
}

// Call-backs reshape the tree, so each frame works from a list made beforehand. Removed nodes
// stay in memory until the frame is over.
void Scene::advance(const Frame& frame) {
  active_.clear();
  gatherActive(*this);
  for (Node* node : active_) node->actions_.advance(frame);
  updateActive(frame);
  for (Node* node : active_) {
    if (!node->removed_) node->timers_.advance(frame);
  }
}

void Scene::linger(const Frame& frame) {
  active_.clear();
  gatherActive(*this);
  std::erase_if(active_, [](Node* node) { return !dynamic_cast<ParticleSystem*>(node); });
  updateActive(frame);
}

void Scene::gatherActive(Node& node) {
  if (node.updating_ || !node.actions_.idle() || !node.timers_.idle()) active_.push_back(&node);
  for (const auto& child : node.children_) gatherActive(*child);
}

void Scene::updateActive(const Frame& frame) {
  for (Node* node : active_) {
    // `updating_` is asked again because a call-back may have changed it since the list was made.
    if (node->updating_ && !node->removed_) node->update(static_cast<float>(frame.seconds));
  }
}

}  // namespace tortelane
