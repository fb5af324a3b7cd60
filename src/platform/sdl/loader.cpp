#include "platform/sdl/loader.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tortelane::sdl {

Loader::Loader(int threads) {
#ifdef __GLIBC__
  // Left alone, glibc learns to keep backdrop-sized blocks for reuse, a few for each thread.
  if (threads > 0) mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  while (threads-- > 0) {
    workers_.emplace_back([this](const std::stop_token& stop) {
      work(stop);
      SDL_TLSCleanup();  // SDL keeps a last error for each thread, and frees only its own threads'.
    });
  }
}

void Loader::enqueue(std::function<void()> job) {
  if (workers_.empty()) return;
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

void Loader::work(const std::stop_token& stop) {
  for (;;) {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return;
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace tortelane::sdl
