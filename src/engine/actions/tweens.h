#pragma once

#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/geometry.h"

/// Actions that change their node. Each starts from what it finds, and a "to" ends exactly on its
/// target. A move-by or a jump-by adds to whatever else moves the node.
namespace tortelane {

Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float seconds, Scale target);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewBy(float seconds, Vec2 degrees);
/// Orbits the node about its vertical axis, from face on; 180 degrees shows it from behind.
Action orbit(float seconds, float degrees);

Action fadeTo(float seconds, int opacity);
inline Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
inline Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

/// A step of no length that does something to the node it runs on.
Action instantly(std::function<void(Node&)> change);
Action showSelf();
Action hideSelf();
Action place(Vec2 position);
inline Action parkSelf() { return place(kParked); }
Action removeSelf();

/// For sprites: shows each picture in turn and keeps the last.
Action animate(const std::vector<std::string>& frames, float secondsPerFrame);
/// For sprites: jitters the corners of a grid laid over the picture by up to `range`.
Action shakeGrid(float seconds, int columns, int rows, float range);

/// For progress bars, in percent.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);

}  // namespace tortelane
