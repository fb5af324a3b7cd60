#pragma once

#include <SDL.h>

#include <memory>

namespace tortelane::sdl {

/// Owns an SDL object, which `Free` releases.
template <typename T, void (*Free)(T*)>
using Handle = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

}  // namespace tortelane::sdl
