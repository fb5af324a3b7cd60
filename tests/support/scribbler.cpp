/*
 * Plays a level with random gestures drawn from a seed, and returns a fault text, empty when all
 * went well, with a time in seconds. A gesture first looks around, weighing what is in view into a
 * running sum of appeal, and then picks its points from that. The finger's last place is shared by
 * all the moves, so each slide starts where the one before ended. Waits, the back button and trips
 * to the background come in between.
 */
#include "support/scribbler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "support/journey.h"

namespace tortelane {
namespace {

Vec2 onGlass(Vec2 point) {
  return {std::clamp(point.x, 0.f, kDesignSize.width),
          std::clamp(point.y, 0.f, kDesignSize.height)};
}

Rect grown(const Rect& box, float margin) {
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// Pictures that differ only in their numbers look like a crowd of one thing.
std::string kindOf(std::string picture) {
  // The letter is taken as unsigned because isdigit is undefined for negative values.
  std::erase_if(picture, [](unsigned char letter) { return std::isdigit(letter); });
  return picture;
}

Player::Options optionsFor(std::uint64_t seed) {
  constexpr int kRates[] = {30, 60, 120};
  // The seed also picks the frame rate, so neighbouring seeds cover all three: seed 1 plays at 60,
  // seed 2 at 120 and seed 3 at 30.
  return {.seed = seed, .fps = kRates[seed % std::size(kRates)]};
}

std::string leftOvers(const Player& player) {
  // Loops are told first; missing assets are named when no loop is left playing.
  if (const auto loops = player.loopsPlaying(); !loops.empty()) {
    return fmt::format("still looping: {}", fmt::join(loops, ", "));
  }
  const auto missing = missingAssets(player);
  return missing.empty() ? "" : fmt::format("missing: {}", fmt::join(missing, ", "));
}

std::string stuck(Player& player, int level, std::uint64_t seed) {
  snapshot(player, fmt::format("stuck-{}-{}", level, seed));
  return "stuck in " + player.scene();
}

/// She starts on the map's fade into the level, where the kitchen already takes her touches.
double enter(Player& player, int level) {
  openMap(player);
  return enterLevel(player, level);
}

}  // namespace

// Stops at the map or when the time is up, though a gesture under way is completed first.
bool Scribbler::play(double seconds) {
  for (const double end = player.now() + seconds; !onMap() && player.now() < end;) {
    gesture();
    dawdle();
  }
  const auto screens = player.eventsOf(Event::Type::Java, "sendScreen");
  const JavaValue wheel = std::string("Quorbel : SpinTheWheel");
  // Being on the map is not enough: the screen reported just before the last one must be the prize
  // wheel. A level left in another way, as with the back button, thus counts as unfinished.
  return onMap() && screens.rbegin()[1].call.arguments.front() == wheel;
}

void Scribbler::lookAround() {
  std::vector<Sighting> things = player.nodes();
  homeButtons.clear();
  std::map<std::string, float> crowd;
  std::erase_if(things, [&](const Sighting& thing) {
    // Noted before the test for being in view, so a button that is out of view is avoided as well.
    if (thing.picture == kHomeButton) homeButtons.push_back(grown(thing.box, 12));
    const bool inSight = thing.inView() && thing.picture != kHomeButton;
    // The crowd has to be counted in full before any appeal is worked out, hence two passes.
    if (inSight) ++crowd[kindOf(thing.picture)];
    return !inSight;
  });

  attractions.clear();
  float total = 0;
  for (const Sighting& thing : things) {
    const bool scenery = thing.box.width > 0.7f * kDesignSize.width;
    // Dividing by the root of the crowd keeps many alike things from drowning a single one: nine
    // still pieces weigh 1/3 each, 3 together, as much as one lone moving thing.
    const float appeal = (scenery             ? 0.1f
                          : thing.actions > 0 ? 3
                                              : 1) /
                         std::sqrt(crowd[kindOf(thing.picture)]);
    attractions.push_back({thing.box, total += appeal});
    // What moves draws the eye to what is around it, as a pointing arrow means to.
    if (thing.actions > 0 && !scenery) {
      attractions.push_back({grown(thing.box, 130), total += appeal});
    }
  }
}

Vec2 Scribbler::anywhere() {
  return {whim.between(0, kDesignSize.width), whim.between(0, kDesignSize.height)};
}

Vec2 Scribbler::somethingInView() {
  if (attractions.empty()) return anywhere();
  const float pick = whim.between(0, attractions.back().appealSoFar);
  // The stored sums rise steadily, so a binary search finds the pick. With appeals 1 and 3 the
  // sums are 1 and 4, and a pick of 2.5 lands on the second, which is thus chosen three times in
  // four.
  const Rect& box = std::ranges::lower_bound(attractions, pick, {}, &Attraction::appealSoFar)->box;
  // The mean of two draws gathers around one half, so touches fall near the middle of a box more
  // often than at its edges.
  const auto nearMiddle = [this] { return (whim.fraction() + whim.fraction()) / 2; };
  return onGlass({box.x + box.width * nearMiddle(), box.y + box.height * nearMiddle()});
}

Vec2 Scribbler::startingPoint() {
  lookAround();
  for (;;) {
    const Vec2 point = chance(0.9f) ? somethingInView() : anywhere();
    // Draws again until the point is clear of the home buttons, since a touch there could leave
    // the level. This covers where the finger goes down, not where it slides later.
    if (std::ranges::none_of(homeButtons, [point](const Rect& box) { return box.holds(point); })) {
      return point;
    }
  }
}

void Scribbler::gesture() {
  player.down(finger = startingPoint());
  const float mood = whim.fraction();
  // Of all gestures 30% are short presses, 15% swipes, 30% wander and 25% wander and then
  // scribble.
  if (mood < 0.3f) {
    player.wait(whim.between(0, 0.15f));
  } else if (mood < 0.45f) {
    swipe();
  } else {
    wander();
    if (mood > 0.75f) scribble();
  }
  // The finger is still down here, so the back button or the background can also strike in the
  // middle of a touch.
  getDistracted();
  player.up();
}

void Scribbler::swipe() {
  constexpr Vec2 kWays[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  slideTo(finger + whim.oneOf(kWays) * whim.between(30, 260), whim.between(300, 1200));
}

void Scribbler::wander() {
  for (int stops = whim.from(1, 3); stops > 0; --stops) {
    // Things may have moved during the last slide, so every leg looks afresh.
    lookAround();
    slideTo(chance(0.75f) ? somethingInView() : anywhere(), whim.between(500, 2500));
  }
}

void Scribbler::scribble() {
  const float reach = whim.between(15, 120);
  const float speed = whim.between(400, 2500);
  Vec2 middle = finger;
  for (const double end = player.now() + whim.between(0.5f, 5); player.now() < end;) {
    // The centre drifts a little with each stroke, and is held on the glass so that the scribble
    // cannot leave the screen.
    middle = onGlass(middle + Vec2{whim.between(-5, 5), whim.between(-5, 5)});
    slideTo(middle + Vec2{whim.between(-reach, reach), whim.between(-reach, reach) / 2}, speed);
  }
}

void Scribbler::slideTo(Vec2 point, float speed) {
  const Vec2 from = finger;
  finger = onGlass(point);
  const double start = player.now();
  const double seconds = (finger - from).length() / speed;
  for (double share = 0; share < 1;) {
    share =
        seconds > 0 ? std::min((player.now() - start + player.frameSeconds()) / seconds, 1.0) : 1;
    player.move(from + (finger - from) * static_cast<float>(share));
  }
}

void Scribbler::dawdle() {
  const float mood = whim.fraction();
  player.wait(mood < 0.55f   ? whim.between(0, 0.1f)
              : mood < 0.95f ? whim.between(0.1f, 0.8f)
                             : whim.between(1, 5));
  getDistracted();
}

void Scribbler::getDistracted() {
  // Once the map is reached the play is over, and a back press would act on the map instead.
  if (onMap()) return;
  if (chance(0.01f)) player.back();
  if (chance(0.01f)) {
    player.background();
    player.wait(whim.between(0, 2));
    player.foreground();
  }
}

ScribbleResult scribbleThrough(int level, std::uint64_t seed) {
  Player player(optionsFor(seed));
  const double began = enter(player, level);
  const bool finished = Scribbler(player, seed).play();
  return {finished ? leftOvers(player) : stuck(player, level, seed), player.now() - began};
}

ScribbleResult scribbleThenGoHome(int level, std::uint64_t seed) {
  // The moment is drawn from the time that this very seed takes to finish.
  const double moment = Random(~seed).fraction() * scribbleThrough(level, seed).seconds;
  Player player(optionsFor(seed));
  enter(player, level);
  Scribbler scribbler(player, seed);
  scribbler.play(moment);

  // The button hides for a moment around a carried tool; the wheel covers it for good.
  const auto wheelUp = [&] {
    return std::ranges::count(player.nodes(), "SpinWheel.png", &Sighting::picture) > 0;
  };
  const auto settled = [&] {
    // The map and the wheel count as settled too, as the play may have got that far before its
    // time was up.
    return player.scene() == "LevelScreen" || wheelUp() || player.sees(kHomeButton);
  };
  try {
    player.waitUntil("the home button", settled, 10);
    if (player.scene() != "LevelScreen" && !wheelUp()) {
      player.tap(kHomeButton);
      player.wait(0.2);
    }
  } catch (const Player::Stuck& complaint) {
    // The exception becomes a fault text, so a run over many seeds goes on to the next one.
    return {stuck(player, level, seed) + ": " + complaint.what(), moment};
  }
  // Under the wheel the button cannot be used, so she plays on to reach the map that way.
  if (wheelUp()) scribbler.play();
  return {player.scene() == "LevelScreen" ? leftOvers(player) : stuck(player, level, seed), moment};
}

}  // namespace tortelane
