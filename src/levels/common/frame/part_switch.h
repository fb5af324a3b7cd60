#pragma once

#include "kit/prelude.h"

namespace tortelane {

/// The wait between the end of one part of a recipe and the start of the next. It keeps its own
/// time, so a pick that stops the scene's actions cannot cancel it and leave the child stuck.
class PartSwitch : public Node {
 public:
  explicit PartSwitch(const SettingPanel& settings) : settings(settings) {}

  /// While one switch is pending, another is ignored. `next` may start the following one.
  void in(float seconds, Callback next);
  /// Replaces the whole scene, with no transition.
  void toScene(float seconds, Routes::Factory nextScene);
  bool pending() const { return waiting; }

 private:
  const SettingPanel& settings;
  bool waiting = false;
};

}  // namespace tortelane
