#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/recorder.h"
#include "engine/engine.h"
#include "platform/headless/headless.h"
#include "platform/headless/silent_speaker.h"

namespace tortelane {

/// A folder that lasts as long as this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// A sprite, menu item, progress bar or label, as it stands in the window's design space.
struct Sighting {
  /// For a label, its text.
  std::string picture;
  bool isLabel;
  Rect box;
  bool shown;
  int opacity;
  float rotation;
  int actions;
  std::optional<float> percent;

  /// Shown, not transparent, and at least partly in the window.
  bool inView() const;
};

/// An engine on a simulated clock, with no window or audio device, and no game yet.
class HeadlessHost {
 public:
  struct Options {
    /// The built pack, if empty.
    std::string assets;
    /// A fresh temporary one, if empty.
    std::string store;
    std::uint64_t seed = 1;
    int fps = 60;
    /// For measuring with real devices, in place of the headless ones.
    Video* video = nullptr;
    Speaker* speaker = nullptr;
  };

  static std::string builtPack();

  explicit HeadlessHost(const Options& options);

  double now() const { return recorder_.now; }
  double frameSeconds() const { return 1.0 / fps_; }
  void frame();
  /// Runs the nearest whole number of frames.
  void wait(double seconds);

  // The finger, in the window's design space, and the back key. Each runs one frame.
  void down(Vec2 point);
  void move(Vec2 point);
  void up();
  void back();

  /// The newest scene's name.
  std::string scene() const;
  /// What the newest scene has, in drawing order, hidden and parked things included.
  std::vector<Sighting> nodes() const;
  /// Draws the present frame into a 1280 by 768 PNG file.
  bool shot(const std::string& file);

  const std::vector<Event>& events() const { return recorder_.events; }
  void forgetEvents() { recorder_.events.clear(); }

  /// For whoever measures frames: runs each one, by calling its argument.
  std::function<void(const std::function<void()>& frame)> frameWrapper;

 protected:
  const int fps_;

 private:
  std::int64_t frames_ = 0;
  TemporaryFolder scratch_;
  std::unique_ptr<Video> video_ = makeOffscreenVideo();
  SilentSpeaker speaker_;
  NoJava java_;
  NoBrowser browser_;
  Recorder recorder_;
  Engine engine_;
};

}  // namespace tortelane
