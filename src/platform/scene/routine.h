#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace wickora {

// What a routine can wait for: `co_await Seconds{2};`. Every wait lasts at least until the next frame.
struct Seconds {
  float game_seconds;
};
struct RealSeconds {
  float real_seconds;
};
struct NextFrame {};
struct Until {
  explicit Until(std::function<bool()> holds) : condition(std::move(holds)) {}
  std::function<bool()> condition;
};

// A step that spans frames, started with Component::Run. Write it as a member function and take its arguments by
// value: references and a lambda's captures do not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct Wait {
    float game_seconds = 0;
    float real_seconds = 0;
    std::function<bool()> condition;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds time) { return WaitFor({.game_seconds = time.game_seconds}); }
    std::suspend_always await_transform(RealSeconds time) { return WaitFor({.real_seconds = time.real_seconds}); }
    std::suspend_always await_transform(NextFrame) { return WaitFor({}); }
    std::suspend_always await_transform(const Until& until) { return WaitFor({.condition = until.condition}); }

    std::suspend_always WaitFor(Wait next) {
      wait = std::move(next);
      return {};
    }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace wickora
