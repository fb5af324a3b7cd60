/*
 * Plays spoken lines and sounds, and remembers which topics were heard lately.
 */
#include "levels/pancake/prompts.h"

namespace tortelane::pancake {
namespace {

constexpr std::string_view kResetTimer = "ResetSound";

}  // namespace

void Prompts::maybeSay(const Prompt& prompt) {
  if (!recent(prompt.topic) && dice().coin()) play(prompt);
}

EffectId Prompts::play(const Prompt& prompt) {
  recentTopics.insert(prompt.topic);
  timers().once(kResetTimer, prompt.seconds, [this] { ResetSound(); });
  return audio().play(prompt.sound);
}

void Prompts::forget(Topic topic) {
  recentTopics.erase(topic);
  timers().cancel(kResetTimer);
}

void Prompts::ResetSound() {
  // The set is sorted by the enum, so with Oil and Spray both taken, Oil is freed first. Erasing
  // from an empty set would be undefined.
  if (!recentTopics.empty()) recentTopics.erase(recentTopics.begin());
}

}  // namespace tortelane::pancake
