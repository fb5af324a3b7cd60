/*
 * Turns a definition file into plain values once, with defaults for what it leaves out, so that
 * the particle system need not look at the file again. Ranges are drawn from for each new
 * particle, while opacity is read along its life.
 */
#include "engine/particles/particle_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/random.h"
#include "engine/resources/plist.h"

namespace tortelane {
namespace {

using Range = ParticleRecipe::Range;

Vec2 pairFrom(const Plist& value) {
  return {value[std::size_t{0}].number(), value[std::size_t{1}].number()};
}

// A single number gives a range with equal ends, so 5 becomes 5 to 5. A list gives its first two
// items.
Range rangeFrom(const Plist& value, Range fallback = {}) {
  if (!value.exists()) return fallback;
  if (value.items().empty()) return {value.number(), value.number()};
  return {pairFrom(value).x, pairFrom(value).y};
}

// Expects six digits: "#ff8000" gives 255, 128, 0. Text without the # or without digits after it
// stays white.
Colour colourFrom(const std::string& hex) {
  unsigned rgb = 0xffffff;
  if (hex.starts_with('#')) std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgb, 16);
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

}  // namespace

float ParticleRecipe::Range::draw() const { return dice().between(least, most); }

ParticleRecipe::ParticleRecipe(const Plist& file)
    : picture(file["picture"].text()),
      duration(file["duration"].number()),
      rate(file["rate"].number()),
      burst(file["burst"].integer()),
      life(rangeFrom(file["life"], {1, 1})),
      area(pairFrom(file["area"])),
      direction(rangeFrom(file["direction"], {0, 360})),
      speed(rangeFrom(file["speed"])),
      gravity(pairFrom(file["gravity"])),
      drag(std::clamp(file["drag"].number(), 0.f, 1.f)),
      startSize(rangeFrom(file["startSize"], {16, 16})),
      tilt(rangeFrom(file["tilt"])),
      spin(rangeFrom(file["spin"])),
      blend(file["additive"].flag() ? Blend::Add : Blend::Cover) {
  // Left unset otherwise, which makes each particle keep the size it started with.
  if (file["endSize"].exists()) endSize = rangeFrom(file["endSize"]);
  for (const Plist& colour : file["colours"].items()) colours.push_back(colourFrom(colour.text()));
  if (colours.empty()) colours = {kWhite};
  for (const Plist& key : file["opacity"].items()) {
    opacity.push_back(std::clamp(key.number(), 0.f, 1.f));
  }
  // opacityAt() needs at least one key. These stay opaque for half the life and then fade.
  if (opacity.empty()) opacity = {1, 1, 0};
}

float ParticleRecipe::opacityAt(float moment) const {
  // The keys are spread evenly over the life. With keys 1, 1, 0, moment 0.75 falls at place 1.5
  // and gives 0.5.
  const float place = std::clamp(moment, 0.f, 1.f) * static_cast<float>(opacity.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  // At moment 1 there is no later key, so the last one is used twice.
  const std::size_t after = std::min(before + 1, opacity.size() - 1);
  return std::lerp(opacity[before], opacity[after], place - static_cast<float>(before));
}

}  // namespace tortelane
