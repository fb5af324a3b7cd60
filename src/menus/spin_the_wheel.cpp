/*
 * Runs the prize wheel from its entrance to the return to the map. The constructor builds the
 * wheel and hangs eight prize pictures on it; a tap on the button calls spin, which draws the
 * final angle before anything turns. A timer then calls GetPrize, which works out the prize from
 * the wheel's actual rotation, not from the drawn angle. The angle tables, the order of the
 * pictures and the segment numbers must therefore agree.
 */
#include "menus/spin_the_wheel.h"

#include <algorithm>

namespace tortelane {
namespace {

constexpr Vec2 kHub{506, 384};
/// The shade is all soft edge, so its picture has a quarter of the pixels on a side.
constexpr float kShadeEnlarged = 4;
// These values index kWheelParts and the vector built from it, so both lists must keep the same
// order.
enum WheelPart { Shadow, Wheel, Pointer, Ring, Button };
constexpr SpriteLayout kWheelParts[] = {
    {.picture = "SpinShadow.png", .at = kCentre, .scale = kShadeEnlarged},
    {.picture = "SpinWheel.png", .at = kCentre, .rotation = 20},
    {"SpinArrow.png", {506, 624}},
    {"SpinRing.png", kCentre},
    {"SpinButton.png", kHub},
};

constexpr int kPrizes = 16;
constexpr int kMostComparisons = 10;
// One angle for each slot, in the order of the segment numbers, so a segment number also finds its
// picture.
constexpr float kPrizeAngles[] = {23, 65, 111, 157, 203, 249, 293, 333};

constexpr float kSpinDuration = 9;
/// The wheel must not stop just short of these angles, where the arrow would stand on a spoke.
constexpr float kSpokes[] = {0, 42.4f, 88, 129.8f, 176.3f, 224, 268.2f, 316.7f};
/// The stop angles at which segments 6, 5, ... 0 come under the arrow; before them it is segment 7.
constexpr int kSegmentStarts[] = {43, 88, 130, 177, 224, 269, 317};

std::vector<Sprite*> addWheelParts(Layer& layer) {
  std::vector<Sprite*> parts;
  for (const SpriteLayout& part : kWheelParts) parts.push_back(&layer.addSprite(part));
  return parts;
}

int drawSpinAngle() {
  int angle = 2700 + 9 * dice().below(61);
  for (const float spoke : kSpokes) {
    const auto stop = static_cast<float>(angle % 360);
    if (spoke - 6 < stop && stop < spoke) angle += 10;
  }
  return angle;
}

// The number of starts still ahead of the stop is the segment. A stop at 325 has none ahead and
// gives 0; 100 has five and gives 5; 20 has all seven and gives 7.
int segmentUnderArrow(float rotation) {
  const int stop = static_cast<int>(rotation) % 360;
  return static_cast<int>(
      std::ranges::count_if(kSegmentStarts, [stop](int start) { return stop < start; }));
}

}  // namespace

SpinTheWheel::SpinTheWheel()
    : dimBackground(addSprite({"Complete_PopupBg.png", kCentre})),
      wheelLayer(add<Layer>(0)),
      wheelParts(addWheelParts(wheelLayer)),
      wheel(*wheelParts[Wheel]),
      button(*wheelParts[Button]),
      spinParticles(wheelLayer.add<ParticleSystem>(0, "SpinWheelParticle.plist", kHub)) {
  announceScreen("Quorbel : SpinTheWheel");
  ++globals.whichLevel;
  globals.spine_flag = true;
  globals.is_Level_got_Price = true;

  dimBackground.setTint(kGrey);
  wheelLayer.setScale(0);
  wheelLayer.run(scaleTo(1, 1));
  ScaleInOutEffect(button);
  spinParticles.stop();
  addPrizes();
  touchListener.swallows = true;
  fitWideScreen(*this, 0.85f);
}

// The pictures are children of the wheel and turn with it. The negative anchor puts each one's
// pivot below its bottom edge, so the rotation swings it out to its own segment.
void SpinTheWheel::addPrizes() {
  for (std::size_t slot = 0; slot < pictureNumbers.size(); ++slot) {
    prizePictures.push_back(
        &wheel.addSprite({.picture = numbered("SpinObject{}.png", drawPictureNumber(slot)),
                          .at = wheel.size().centre() - Vec2{6, 0},
                          .anchor = {0.5f, -0.45f},
                          .rotation = kPrizeAngles[slot]}));
  }
}

// Tries to avoid repeats, but not very hard: when the budget runs out, the number stands.
int SpinTheWheel::drawPictureNumber(std::size_t slot) {
  int& number = pictureNumbers[slot] = dice().from(1, kPrizes);
  for (std::size_t other = 0; other < pictureNumbers.size(); ++other) {
    // The count is a member and carries over between slots and redraws, which also bounds the
    // recursion. If nothing matches, slot 0 uses eight comparisons and slot 1 has two left before
    // its number stands.
    if (rerollBudget == kMostComparisons) {
      rerollBudget = 0;
      break;
    }
    ++rerollBudget;
    const int rival = pictureNumbers[other];
    if ((rival == number && other != slot) || rival == globals.temp_string) {
      return drawPictureNumber(slot);
    }
  }
  return number;
}

bool SpinTheWheel::onTouchesBegan() {
  // Nothing sets spun back to false, so this screen allows one spin.
  if (spun || !button.holds(touchPoint) || wheel.busy()) return true;
  spin();
  return false;
}

void SpinTheWheel::spin() {
  TapSound();
  TapEffect(button);
  spun = true;
  BouncingJelly(button, 0.2f, 0);

  const auto spinAngle = static_cast<float>(drawSpinAngle());
  run(sequence(delay(1), playSound("wheel spin_1.mp3")));
  button.run(sequence(scaleThrough(0.1f, {0.8f, 0.9f}), scaleTo(kSpinDuration - 0.2f, 1)));
  // The wheel first swings back to an absolute angle, so its starting tilt has no effect. The
  // shares -0.03, 0.28 and 0.75 add up to 1: for 2845 the steps are -85.35, 796.6 and 2133.75.
  // Their times add up to the full 9 s.
  wheel.run(sequence(ease(exponentialInOut, rotateTo(0.1f * kSpinDuration, -0.03f * spinAngle)),
                     ease(exponentialIn, rotateBy(0.1f * kSpinDuration, 0.28f * spinAngle)),
                     ease(exponentialOut, rotateBy(0.8f * kSpinDuration, 0.75f * spinAngle))));
  after(kSpinDuration - 0.05f, [this] { wheel.stopActions(); });
  after(1, [this] { spinParticles.restart(); });
  after(5, [this] { spinParticles.stop(); });
  // Must come after the wheel is stopped at 8.95 s, since GetPrize reads the rotation it rests at.
  timers().once("GetPrize", kSpinDuration + 0.5f, [this] { GetPrize(); });
}

void SpinTheWheel::GetPrize() {
  globals.temp_string = segmentUnderArrow(wheel.rotation());
  presentPrize(*prizePictures[globals.temp_string]);
  after(1.5f, [] {
    audio().stopAll();
    audio().play("last rays particle_3.mp3");
  });

  Sprite& brightBackground =
      addSprite({.picture = "Complete_PopupBg.png", .at = kCentre, .opacity = 0});
  brightBackground.run(sequence(delay(1), fadeIn(0.5f)));
  dimBackground.run(sequence(delay(1), fadeOut(0.5f)));
  run(sequence(delay(3), adThenLevelMap()));
}

// Takes the prize off the wheel and undoes the tilt and the low pivot, so that it jumps upright
// about its own middle. The rays turn from the start but have no size until 1 s, when the jump
// lands.
void SpinTheWheel::presentPrize(Sprite& prize) {
  prize.reparent(*this, 1);
  prize.setRotation(0);
  prize.setAnchor({0.5f, 0.5f});
  prize.setPosition({512, 559});
  prize.run(together(jumpTo(1, kCentre, 200), playSound("last rays jump object_2.mp3")));

  const Vec2 middle = prize.size().centre();
  AddParticle(prize, "ToolApplyParticle.plist", middle, false, false, 0);
  Sprite& rays = prize.addSprite({.picture = "SpinRays.png", .at = middle, .z = -1, .scale = 0});
  rays.run(sequence(delay(1), scaleTo(0.5f, 1)));
  rays.run(forever(rotateBy(2, 180)));
}

}  // namespace tortelane
