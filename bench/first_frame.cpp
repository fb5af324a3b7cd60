// Preloaded into a program, ends it the moment its first frame has been presented.

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  _exit(0);
}
