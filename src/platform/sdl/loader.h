#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tortelane::sdl {

/// A result that is worked out once, by whichever thread asks for it first.
template <typename T>
class Lazy {
 public:
  explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

  bool ready() const { return ready_; }
  T& get() {
    std::call_once(once_, [this] {
      value_ = make_();
      ready_ = true;
    });
    return value_;
  }

 private:
  std::function<T()> make_;
  std::once_flag once_;
  std::atomic<bool> ready_ = false;
  T value_;
};

/// Decodes files in the background, so that the frame that first needs one seldom waits for it.
class Loader {
 public:
  /// With no threads, each file is decoded when it is asked for.
  explicit Loader(int threads);

  template <typename T>
  std::shared_ptr<Lazy<T>> start(std::function<T()> make) {
    auto lazy = std::make_shared<Lazy<T>>(std::move(make));
    enqueue([wanted = std::weak_ptr(lazy)] {
      if (const auto stillWanted = wanted.lock()) stillWanted->get();
    });
    return lazy;
  }

 private:
  void enqueue(std::function<void()> job);
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace tortelane::sdl
