#pragma once

#include <string>
#include <string_view>

#include "engine/actions/action.h"
#include "engine/ports/speaker.h"
#include "engine/resources/picture.h"

/// Steps that put a sound, a change of picture or a change of z-order into a sequence.
namespace tortelane {

/// Plays a sound when it starts and cuts it when it ends. If the step is dropped before its end,
/// the sound plays on.
class FxSoundAction : public ActionStep {
 public:
  static Action create(std::string_view file, float duration);
  FxSoundAction(std::string_view file, double duration) : ActionStep(duration), file(file) {}

  const std::string& getFileName() const { return file; }
  /// 0 before the start.
  EffectId getID() const { return id; }
  Action clone() const;
  Action reverse() const { return clone(); }

  void start(Playback&) override;
  void finish(Playback&) override;

 private:
  std::string file;
  EffectId id = 0;
};

/// Gives its sprite another picture after a delay. The change is a separate action of the sprite,
/// which counts as one until 0.1 s after the picture shows.
class FxImageChange : public ActionStep {
 public:
  static Action create(std::string_view file, float delay = 0);
  FxImageChange(std::string_view file, double delay);

  const std::string& getFileName() const { return picture->name; }
  Action clone() const;

  void start(Playback& playback) override;

 private:
  PictureRef picture;
};

/// A step of no length that applies a number to its node.
template <void (*Apply)(Node&, unsigned)>
class FxNumberStep : public ActionStep {
 public:
  static Action create(unsigned value) { return std::make_unique<FxNumberStep>(value); }
  explicit FxNumberStep(unsigned value) : ActionStep(0), value(value) {}

  unsigned getFileName() const { return value; }
  void start(Playback& playback) override { Apply(playback.node, value); }

 private:
  unsigned value;
};

void applyLocalZ(Node& node, unsigned z);

using FxZorderLocal = FxNumberStep<applyLocalZ>;
using FxZorderChange = FxZorderLocal;

}  // namespace tortelane
