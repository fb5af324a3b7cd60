#pragma once

#include <SDL.h>

#include "engine/log.h"
#include "engine/ports/browser.h"

namespace tortelane {

/// Opens addresses in the user's own browser.
class SdlBrowser : public Browser {
 public:
  void open(const std::string& address) override {
    if (SDL_OpenURL(address.c_str()) != 0) log::warning("browser", SDL_GetError());
  }
};

}  // namespace tortelane
