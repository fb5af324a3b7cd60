/*
 * Makes the actions that change a node's properties. A gradual one is a Plan, which runs when the
 * action starts and captures what it finds on the node, and the Change it returns, which runs at
 * each seek and once more with exactly 1 at the finish. An immediate one does all its work on
 * start. The changes hold a reference to the node, so it has to outlive the playback.
 */
#include "engine/actions/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/resources/assets.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"

namespace tortelane {
namespace {

/// Applies a change at some progress: 0 at the start, and exactly 1 at the end.
using Change = std::function<void(float progress)>;

/// Looks at the node when the action starts and returns the change to make to it.
using Plan = std::function<Change(Node&)>;

class Tween : public ActionStep {
 public:
  Tween(float seconds, Plan plan) : ActionStep(seconds), plan_(std::move(plan)) {}

  // Plans afresh on every start, so a repeated move-by goes on from where the last round ended.
  void start(Playback& playback) override { change_ = plan_(playback.node); }
  void seek(Playback&, double time) override {
    // Progress can fall outside 0 to 1 when an easing overshoots. A tween of no length goes
    // straight to its end, which avoids a division by zero.
    change_(duration() > 0 ? static_cast<float>(time / duration()) : 1);
  }
  void finish(Playback&) override { change_(1); }

 private:
  Plan plan_;
  Change change_;
};

class Instant : public ActionStep {
 public:
  explicit Instant(std::function<void(Node&)> change) : ActionStep(0), change_(std::move(change)) {}
  void start(Playback& playback) override { change_(playback.node); }

 private:
  std::function<void(Node&)> change_;
};

Action tween(float seconds, Plan plan) { return std::make_unique<Tween>(seconds, std::move(plan)); }

// std::lerp is exact at both ends, which is what lands a "to" on its target.
Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// The phase is the fraction of the present jump, and the parabola peaks halfway through it. With
// height 10 and 2 jumps, t = 0.25 gives phase 0.5 and a lift of 10, while t = 1 gives phase 0 and
// no lift.
Vec2 hop(float height, int jumps, float t) {
  const float phase = t * static_cast<float>(jumps) - std::floor(t * static_cast<float>(jumps));
  return {0, height * 4 * phase * (1 - phase)};
}

}  // namespace

// With no jumps the phase in hop() stays 0, which leaves a straight line.
Action moveTo(float seconds, Vec2 target) { return jumpTo(seconds, target, 0); }

Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.position()](float t) {
      node.setPosition(lerp(from, target, t) + hop(height, jumps, t));
    };
  });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.position(), left = node.position()](float t) mutable {
      // `left` is where this action last put the node, so any difference is movement by something
      // else and is added to the origin. If it left x at 50 and finds 57, the rest of the path
      // shifts by 7.
      from = from + (node.position() - left);
      left = from + offset * t + hop(height, jumps, t);
      node.setPosition(left);
    };
  });
}

Action scaleTo(float seconds, Scale target) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.scale()](float t) {
      node.setScale({std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)});
    };
  });
}

Action rotateTo(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) {
    // Replaces the present angle by an equal one within half a turn of the target. From 350 to 10
    // degrees the remainder is 20, so the turn runs from -10 to 10 and not back through 340
    // degrees.
    const float from = degrees - std::remainder(degrees - node.rotation(), 360.f);
    return [=, &node](float t) { node.setRotation(std::lerp(from, degrees, t)); };
  });
}

Action rotateBy(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
  });
}

Action skewBy(float seconds, Vec2 degrees) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.skew()](float t) { node.setSkew(from + degrees * t); };
  });
}

Action orbit(float seconds, float degrees) {
  return tween(seconds,
               [=](Node& node) { return [=, &node](float t) { node.setOrbit(degrees * t); }; });
}

Action fadeTo(float seconds, int opacity) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.opacity()](float t) {
      // Rounds the difference, so progress 1 gives exactly the target opacity.
      node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * t)));
    };
  });
}

Action instantly(std::function<void(Node&)> change) {
  return std::make_unique<Instant>(std::move(change));
}

Action showSelf() { return instantly(&Node::show); }

Action hideSelf() { return instantly(&Node::hide); }

Action place(Vec2 position) {
  return instantly([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() { return instantly(&Node::remove); }

Action animate(const std::vector<std::string>& frames, float secondsPerFrame) {
  // The pictures are looked up once, when the action is built, and shared by every copy and
  // restart of the tween.
  const auto pictures = std::make_shared<std::vector<PictureRef>>(assets().pictures(frames));
  const auto count = static_cast<float>(frames.size());

  return tween(count * secondsPerFrame, [=](Node& node) {
    // The cast throws if the node is not a sprite. Starting `shown` at -1 makes the first seek set
    // a picture.
    return [=, &sprite = dynamic_cast<Sprite&>(node), shown = -1](float t) mutable {
      if (count == 0) return;
      // The small nudge keeps rounding from holding a picture back at its boundary. With 4 frames,
      // t = 0.5 gives 2.001 and so frame 2; t = 1 gives 4.001, which is clamped to the last frame,
      // 3.
      const int frame = static_cast<int>(std::clamp(t * count + 1e-3f, 0.f, count - 1));
      if (frame != shown) sprite.setPicture((*pictures)[shown = frame]);
    };
  });
}

Action shakeGrid(float seconds, int columns, int rows, float range) {
  return tween(seconds, [=](Node& node) {
    return [=, &sprite = dynamic_cast<Sprite&>(node)](float t) {
      // Takes the grid away at the end, so the picture is not left distorted.
      if (t >= 1) return sprite.setGrid({});
      // One shift for each corner, not each cell: 4 columns and 3 rows have 5 * 4 = 20.
      Sprite::Grid grid{columns, rows, std::vector<Vec2>((columns + 1) * (rows + 1))};
      for (Vec2& shift : grid.shifts) {
        shift = {dice().between(-range, range), dice().between(-range, range)};
      }
      sprite.setGrid(std::move(grid));
    };
  });
}

Action progressTo(float seconds, float percent) {
  return tween(seconds, [=](Node& node) {
    auto& bar = dynamic_cast<ProgressBar&>(node);
    return
        [=, &bar, from = bar.percent()](float t) { bar.setPercent(std::lerp(from, percent, t)); };
  });
}

Action progressFromTo(float seconds, float from, float to) {
  return tween(seconds, [=](Node& node) {
    // Does not look at the bar's present value, so each restart begins at `from` again.
    return [=, &bar = dynamic_cast<ProgressBar&>(node)](float t) {
      bar.setPercent(std::lerp(from, to, t));
    };
  });
}

}  // namespace tortelane
