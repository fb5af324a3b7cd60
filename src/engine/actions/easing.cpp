/*
 * Computes easing curves from a few shared pieces. Most in-curves are written out, mirrored()
 * turns a curve round into its opposite, and inThenOut() joins the two at the middle. Bounce is
 * written the other way, as an out-curve.
 */
#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace tortelane {
namespace {

/// Pulls back by a tenth before it sets off.
constexpr float kBackSwing = 1.70158f;

float back(float t, float swing) { return t * t * ((swing + 1) * t - swing); }

float mirrored(auto curve, float t) { return 1 - curve(1 - t); }

float inThenOut(auto curveIn, float t) {
  return t < 0.5f ? curveIn(2 * t) / 2 : 1 - curveIn(2 - 2 * t) / 2;
}

}  // namespace

float backIn(float t) { return back(t, kBackSwing); }

float backOut(float t) { return mirrored(backIn, t); }

float backInOut(float t) {
  return inThenOut([](float u) { return back(u, kBackSwing * 1.525f); }, t);
}

float bounceOut(float t) {
  // A fall and three hops, each a quarter as high as the one before.
  const float x = t * 2.75f;
  // A parabola that bottoms out at 1 - height. The first hop dips to 0.75 at x = 1.5 and is back
  // at 1 for x = 2.
  const auto hop = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 1 / 4.f);
  if (x < 2.5f) return hop(2.25f, 1 / 16.f);
  return hop(2.625f, 1 / 64.f);
}

float bounceInOut(float t) {
  return inThenOut([](float u) { return mirrored(bounceOut, u); }, t);
}

// The power alone would give about 0.001 at 0, so the start is set exactly.
float exponentialIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }

float exponentialOut(float t) { return mirrored(exponentialIn, t); }

float exponentialInOut(float t) { return inThenOut(exponentialIn, t); }

Easing elasticOut(float period) {
  return [period](float t) {
    if (t >= 1) return 1.f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / period);
  };
}

}  // namespace tortelane
