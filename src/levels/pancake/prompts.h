#pragma once

#include <set>

#include "kit/prelude.h"

namespace tortelane::pancake {

/// In the order in which they come free again.
enum class Topic { Milk, Vinegar, Cocoa, Flour, Pouring, Oil, Spray };

struct Prompt {
  Topic topic;
  std::string_view sound;
  /// How long its topic is then left alone.
  float seconds;
};

/// Keeps a child who picks a tool again and again from hearing its line on top of itself. One timer
/// serves all topics, and frees one each time it runs out.
class Prompts : public Node {
 public:
  /// Plays it half the time, if its topic is free.
  void maybeSay(const Prompt& prompt);
  /// Plays it, and takes its topic.
  EffectId play(const Prompt& prompt);
  bool recent(Topic topic) const { return recentTopics.contains(topic); }
  /// Frees the topic now, in place of the timer.
  void forget(Topic topic);

 private:
  void ResetSound();

  std::set<Topic> recentTopics;
};

}  // namespace tortelane::pancake
