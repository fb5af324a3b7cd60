// The desktop host: flags, a window and the loop.

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "app/settings.h"
#include "engine/engine.h"
#include "game.h"
#include "platform/headless/headless.h"
#include "platform/headless/silent_speaker.h"
#include "platform/sdl/sdl_browser.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"

using namespace tortelane;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A stall longer than this, such as a laptop's sleep, is not played.
constexpr double kLongestFrame = 0.1;

/// Takes over a path that SDL allocated.
std::string adoptPath(char* path) {
  // The returned string is copied from the buffer before `owned` frees it, since locals die after
  // the return value is built. A null path, which is how SDL reports failure, becomes the current
  // folder.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(path, &SDL_free);
  return path ? path : "./";
}

// Never returns null, so the caller may dereference the result without a check.
std::unique_ptr<Speaker> openSpeaker() {
  if (auto speaker = SdlSpeaker::open()) return speaker;
  log::warning("audio", "no audio device; playing silently");
  return std::make_unique<SilentSpeaker>();
}

class Loop {
 public:
  Loop(SdlWindow& window, Engine& engine, Application& game)
      : window(window), engine(engine), game(game) {}

  void run() {
    // Time is measured after the events are taken, because takeEvents() can block for as long as
    // the game is in the background. The cap then limits one step: a gap of 0.25 s advances the
    // engine by 0.1 s.
    while (!quitting) {
      engine.draw();
      awaitNextFrame();
      takeEvents();
      const Clock::time_point now = Clock::now();
      engine.advance(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
    }
  }

 private:
  void awaitNextFrame() {
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(Seconds(engine.frameInterval()));
    // Adding to the last deadline, not to the present, keeps a steady pace when a frame is
    // slightly late. The lower bound stops a long stall from being followed by a burst of frames:
    // at an interval of 16 ms, the deadline is at most 16 ms in the past, and sleeping until a
    // past moment returns at once.
    nextFrame = std::max(nextFrame + interval, Clock::now() - interval);
    std::this_thread::sleep_until(nextFrame);
  }

  /// In the background this blocks, and so uses no processor time.
  void takeEvents() {
    SDL_Event event;
    // The choice between waiting and polling is made anew for each event, so a request handled
    // below takes effect at once. In the foreground the loop ends when the queue is empty.
    while (!quitting && (inBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
      switch (window.handle(event, engine.input())) {
        case SdlWindow::Request::None: break;
        case SdlWindow::Request::Quit: quitting = true; break;
        case SdlWindow::Request::Background:
          // The exchange lets a repeated request through only once, so the game's background and
          // foreground calls stay paired.
          if (!std::exchange(inBackground, true)) game.enterBackground();
          break;
        case SdlWindow::Request::Foreground:
          if (!std::exchange(inBackground, false)) break;
          game.enterForeground();
          // Without this the time spent in the background would count as one long frame.
          lastFrame = Clock::now();
          break;
      }
    }
  }

  SdlWindow& window;
  Engine& engine;
  Application& game;
  Clock::time_point lastFrame = Clock::now();
  // Must be declared after lastFrame, whose value it copies, as members are initialised in order
  // of declaration.
  Clock::time_point nextFrame = lastFrame;
  bool inBackground = false;
  bool quitting = false;
};

void play(Engine::Settings settings, bool fullscreen) {
  if (!std::filesystem::is_directory(settings.assetFolder)) {
    throw std::runtime_error("there is no asset folder " + settings.assetFolder);
  }
  Application& game = *tortelane_start(nullptr);
  // A missing display is all that she needs to be told of.
  const SdlWindow::Display display;
  if (settings.storeFolder.empty()) {
    settings.storeFolder = adoptPath(SDL_GetPrefPath("", "tortelane"));
  }

  // Before the video, which lets go of its renderer first.
  std::optional<SdlWindow> window;
  SdlVideo video(SdlVideo::kLoaderThreads);
  const std::unique_ptr<Speaker> speaker = openSpeaker();
  NoJava java;
  SdlBrowser browser;
  Observer nobody;
  // Declared after the devices it is given, so it is destroyed before them.
  Engine engine({video, *speaker, java, browser, nobody}, settings);
  // The first scene's pictures decode while the window opens, which takes the display a while.
  if (!game.launch()) throw std::runtime_error("the game could not start");
  window.emplace(display, "Tortelane", game.surfaceFormat(), fullscreen);
  video.drawWith(window->makeRenderer());
  Loop(*window, engine, game).run();
}

}  // namespace

int main(int argc, char** argv) {
  // These are defaults, set before parsing so that a flag can replace them. The asset folder is
  // found relative to the program, not to the folder it is run from.
  Engine::Settings settings{.assetFolder = adoptPath(SDL_GetBasePath()) + "../assets",
                            .seed = std::random_device{}()};
  bool fullscreen = false;

  CLI::App flags("A cooking game for small children.", "tortelane");
  flags.add_option("--assets", settings.assetFolder, "The asset folder (default: the built pack)")
      ->type_name("DIR");
  flags
      .add_option("--store", settings.storeFolder,
                  "Where settings are kept (default: your data folder)")
      ->type_name("DIR");
  flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
  flags.set_version_flag("--version", std::string("tortelane ") + settings::kVersion);

  try {
    flags.parse(argc, argv);
    play(settings, fullscreen);
  } catch (const CLI::Success& helpOrVersion) {
    // CLI11 reports --help and --version by throwing. This handler has to come first, as the next
    // one would catch them too and turn them into failures.
    return flags.exit(helpOrVersion);
  } catch (const std::exception& error) {
    std::cerr << "tortelane: " << error.what() << '\n';
    return 1;
  }
}
