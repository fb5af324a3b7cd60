#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ports/browser.h"
#include "engine/ports/java.h"
#include "engine/random.h"
#include "engine/resources/assets.h"
#include "engine/resources/store.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace tortelane {

/// Runs scenes on the ports that its host gives it. One engine exists at a time, and everything
/// happens on the thread that made it.
class Engine {
 public:
  struct Ports {
    Video& video;
    Speaker& speaker;
    Java& java;
    Browser& browser;
    Observer& observer;
  };
  struct Settings {
    std::string assetFolder;
    std::string storeFolder;
    std::uint64_t seed = 1;
  };

  Engine(const Ports& ports, const Settings& settings);
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine* running();

  // For the host.

  /// Input, actions, per-frame updates, timers, then a pending scene change. Nothing while paused.
  void advance(double seconds);
  void draw();
  /// Draws the present frame into a PNG file.
  bool capture(Size pixels, const std::string& path);
  double frameInterval() const { return frameInterval_; }
  Input& input() { return input_; }

  // For the game.

  /// The change comes at the end of the frame, and of two in one frame the later wins. The first
  /// scene starts at once. From the change on, through its transition too, input goes to the new
  /// scene alone; the rest of a touch begun before it goes to nobody.
  void replaceScene(ScenePtr scene, Transition transition = {});
  /// The newest scene, from the moment its transition starts. Null before the first.
  Scene* scene() const { return scene_.get(); }
  bool inTransition() const { return !transition_.over(); }

  /// A touch in progress ends where it was.
  void pause();
  void resume();
  bool paused() const { return paused_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }

  std::optional<JavaValue> callJava(const JavaCall& call);
  void openAddress(const std::string& address);

  Assets& assets() { return assets_; }
  Audio& audio() { return audio_; }
  Store& store() { return store_; }
  Random& dice() { return dice_; }
  Observer& observer() { return ports_.observer; }
  const Frame& frame() const { return frame_; }

  void destroyAfterFrame(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

 private:
  void changeScene();
  void paint(Size pixels);

  Ports ports_;
  Assets assets_;
  Audio audio_;
  Store store_;
  Random dice_;
  Input input_;

  Frame frame_;
  double frameInterval_ = 1.0 / 60;
  bool paused_ = false;

  ScenePtr scene_;
  ScenePtr leaving_;
  Transition transition_;
  ScenePtr next_;
  Transition nextTransition_;
  std::vector<std::unique_ptr<Node>> removed_;
};

/// The running engine; there must be one.
Engine& engine();

}  // namespace tortelane
