#pragma once

#include <functional>

namespace tortelane {

/// Maps progress from 0 to 1 onto a curve from 0 to 1, which may overshoot on the way.
using Easing = std::function<float(float)>;

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
float bounceInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
Easing elasticOut(float period = 0.3f);

}  // namespace tortelane
