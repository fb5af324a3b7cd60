/*
 * Implements steps that act on sound, picture and z-order as a sequence reaches them. A clone is
 * built anew from the file name and the duration, so it does not take over the id of a sound that
 * is already playing.
 */
#include "kit/timed_actions.h"

#include "engine/prelude.h"

namespace tortelane {

Action FxSoundAction::create(std::string_view file, float duration) {
  return std::make_unique<FxSoundAction>(file, duration);
}

Action FxSoundAction::clone() const { return std::make_unique<FxSoundAction>(file, duration()); }

void FxSoundAction::start(Playback&) { id = audio().play(file); }

void FxSoundAction::finish(Playback&) { audio().stop(id); }

Action FxImageChange::create(std::string_view file, float delay) {
  return std::make_unique<FxImageChange>(file, delay);
}

FxImageChange::FxImageChange(std::string_view file, double delay)
    : ActionStep(delay), picture(assets().picture(file)) {}

Action FxImageChange::clone() const {
  return std::make_unique<FxImageChange>(getFileName(), duration());
}

void FxImageChange::start(Playback& playback) {
  // With a delay of 2, this step ends at 2 s, just as the picture is due, while the sprite's own
  // action runs on to 2.1 s.
  playback.node.run(
      sequence(delay(static_cast<float>(duration())), animate({getFileName()}, 0.1f)));
}

void applyLocalZ(Node& node, unsigned z) { node.setZ(static_cast<int>(z)); }

}  // namespace tortelane
