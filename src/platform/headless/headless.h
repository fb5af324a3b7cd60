#pragma once

#include <memory>

#include "engine/ports/browser.h"
#include "engine/ports/java.h"
#include "engine/ports/video.h"

/// The ports of a host that has no window, no Java side and no browser.
namespace tortelane {

/// Draws in software, into memory. A picture is decoded only if it is ever drawn.
std::unique_ptr<Video> makeOffscreenVideo();

class NoJava : public Java {
 public:
  std::optional<JavaValue> call(const JavaCall&) override { return std::nullopt; }
};

class NoBrowser : public Browser {
 public:
  void open(const std::string&) override {}
};

}  // namespace tortelane
