/*
 * Turns a player's moves into touches and waits on what the game shows or plays. Scene points
 * become window points at the edge, in onGlass, and the finger's place is kept in window units
 * between moves. Every move and wait runs frames, so the game goes on meanwhile. Anything that
 * cannot be done ends in giveUp, which throws with the time and scene.
 */
#include "drive/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "game.h"

namespace tortelane {
namespace {

// In window units a second. A rub is brisk enough to count as a shake at 120 frames a second.
constexpr float kSlideSpeed = 900;
// At 120 fps this is 12.5 units a frame, where a slide makes 7.5.
constexpr float kRubSpeed = 1500;

/// One process plays many games, and each starts as if the library had just been loaded.
Application& loadGame() {
  // The reset has to come before the start, or this game would begin with the last one's globals.
  globals = {};
  return *tortelane_start(nullptr);
}

}  // namespace

Player::Player(const Options& options) : HeadlessHost(options), game_(loadGame()) {
  game_.launch();
}

// onGlass throws before finger_ changes, so a refused press leaves the finger where it was.
void Player::press(Vec2 point) { down(finger_ = onGlass(point)); }

void Player::slideTo(Vec2 point) { glide(onGlass(point), kSlideSpeed); }

// The time is checked between strokes, so the last one may run past the end. The first stroke goes
// from the finger to one side, and later ones cross the full width of twice the reach.
void Player::rub(Vec2 middle, double seconds, float reach) {
  for (const double end = now() + seconds; now() < end; reach = -reach) {
    glide(onGlass(middle + Vec2{reach, 0}), kRubSpeed);
  }
}

void Player::glide(Vec2 windowPoint, float speed) {
  const Vec2 from = finger_;
  // Rounded down, but at least one frame: 100 units at 900 a second and 60 fps is 6.67, so 6
  // moves. The last move is made apart, to land exactly on the target.
  const float frames =
      std::max(std::floor((windowPoint - from).length() / speed * static_cast<float>(fps_)), 1.f);
  for (float done = 1; done < frames; ++done) move(from + (windowPoint - from) * (done / frames));
  move(finger_ = windowPoint);
}

void Player::tap(Vec2 point) {
  press(point);
  lift();
}

void Player::carry(Vec2 from, Vec2 to) {
  press(from);
  slideTo(to);
  lift();
}

void Player::scribble(Vec2 from, Vec2 middle, double seconds, float reach) {
  press(from);
  slideTo(middle);
  rub(middle, seconds, reach);
  lift();
}

double Player::waitUntil(std::string_view what, const std::function<bool()>& done,
                         double patience) {
  // The condition is tested before the first frame, so if it already holds no time passes.
  for (const double end = now() + patience; !done(); frame()) {
    if (now() >= end) giveUp(fmt::format("waited {} s in vain for \"{}\"", patience, what));
  }
  return now();
}

double Player::waitForPicture(std::string_view picture, double patience) {
  return waitUntil(
      picture, [&] { return sees(picture); }, patience);
}

double Player::waitForScene(std::string_view name, double patience) {
  waitUntil(
      name, [&] { return scene() == name; }, patience);
  // The record must still hold a scene event: back() on an empty vector is undefined.
  return eventsOf(Event::Type::Scene).back().t;
}

double Player::waitForSound(std::string_view file, double patience) {
  // Counts the starts already claimed for this file, and claims the next. On the third call
  // `earlier` is 2, so it waits for a third start and returns entry 2, even if that sounded before
  // the call.
  const int earlier = soundsFound_[std::string(file)]++;
  waitUntil(
      file, [&] { return timesHeard(file) > earlier; }, patience);
  return eventsOf(Event::Type::Sound, file)[earlier].t;
}

std::optional<Sighting> Player::find(std::string_view picture) const {
  std::optional<Sighting> topmost;
  for (Sighting& node : nodes()) {
    // Nodes come in drawing order, so a later match lies over an earlier one and replaces it.
    if (node.picture == picture && node.inView()) topmost = std::move(node);
  }
  return topmost;
}

int Player::countInView(std::string_view prefix) const {
  return static_cast<int>(std::ranges::count_if(nodes(), [&](const Sighting& node) {
    return node.picture.starts_with(prefix) && node.inView();
  }));
}

Vec2 Player::where(std::string_view picture) const {
  const std::optional<Sighting> node = find(picture);
  if (!node) giveUp(fmt::format("cannot see \"{}\"", picture));
  // Sightings are in window space but moves take scene points. A picture partly in view can have
  // its centre off the screen, and pressing it then throws.
  return toScene(node->box.centre());
}

std::vector<Event> Player::eventsOf(Event::Type type, std::string_view name) const {
  std::vector<Event> found;
  for (const Event& event : events()) {
    if (event.type == type && (name.empty() || event.name == name)) found.push_back(event);
  }
  return found;
}

int Player::timesHeard(std::string_view file) const {
  return static_cast<int>(eventsOf(Event::Type::Sound, file).size());
}

std::vector<std::string> Player::loopsPlaying() const {
  std::vector<std::string> playing;
  for (const Event& start : eventsOf(Event::Type::Sound)) {
    if (!start.loop) continue;
    // Searched from the end for the newest event with this id. The start itself matches, so the
    // search cannot fail.
    const auto latest = std::ranges::find(events().rbegin(), events().rend(), start.id, &Event::id);
    if (latest->type == Event::Type::Sound || latest->type == Event::Type::Resume) {
      playing.push_back(start.name);
    }
  }
  return playing;
}

void Player::turnOverNewLeaf() {
  // Both go together: the counts in soundsFound_ are positions among the recorded sounds, and
  // would point past the end of an emptied record.
  forgetEvents();
  soundsFound_.clear();
}

Vec2 Player::toWindow(Vec2 scenePoint) const {
  return engine().scene()->layer().toWindow()(scenePoint);
}

Vec2 Player::toScene(Vec2 windowPoint) const {
  return engine().scene()->layer().fromWindow(windowPoint);
}

Vec2 Player::onGlass(Vec2 scenePoint) const {
  const Vec2 point = toWindow(scenePoint);
  if (!Rect{0, 0, kDesignSize.width, kDesignSize.height}.holds(point)) {
    giveUp(fmt::format("({}, {}) is off the screen", scenePoint.x, scenePoint.y));
  }
  return point;
}

void Player::giveUp(std::string_view reason) const {
  throw Stuck(fmt::format("at {:.2f} s in {}: {}", now(), scene(), reason));
}

}  // namespace tortelane
