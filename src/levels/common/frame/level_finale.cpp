/*
 * Voices the closing line at once and queues the stars and the wheel as delayed callbacks. With
 * the default plan the stars burst at 1 second and the wheel is added at 1 + 3 = 4.
 */
#include "levels/common/frame/level_finale.h"

#include <utility>

#include "menus/spin_the_wheel.h"

namespace tortelane {
namespace {

constexpr int kOnTop = 1000000;
constexpr float kAboveScreen = 1500;
constexpr Vec2 kDrop{0, -1450};

}  // namespace

void LevelFinale::start(const Plan& plan) {
  if (std::exchange(finaleStarted, true)) return;
  if (!plan.voice.empty()) audio().play(plan.voice);
  after(plan.starsAfter, [this] {
    AddParticle(*parent(), "ViewCmplt_StarParticle.plist", kCentre, false, false, kOnTop);
  });
  after(plan.starsAfter + plan.wheelAfter, [this, entry = plan.entry] { addWheel(entry); });
}

void LevelFinale::addWheel(WheelEntry entry) {
  // Asked when the wheel is due rather than in start, since home may be pressed during the wait.
  if (settings.leavingForHome()) return;
  auto& wheel = parent()->add<SpinTheWheel>(kOnTop);
  if (entry == WheelEntry::DropsIn) {
    // The drop ends at y 1500 - 1450 = 50, and begins after the same second as the entry sound
    // below.
    wheel.setY(kAboveScreen);
    wheel.run(sequence(delay(1), ease(backOut, moveBy(1, kDrop))));
  }
  run(sequence(delay(1), playSound("Tool Entry.mp3")));
}

}  // namespace tortelane
