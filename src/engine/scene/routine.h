#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace toyshelf {

/// What a routine waits for: `co_await NextFrame()`. It is asked once a frame, from the next on.
struct Wait {
  std::function<bool()> isOver;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);

/// Work spread over frames, written as a coroutine and run by `Component::StartRoutine`. Write it
/// as an operation of the component, not as a lambda, and take its arguments by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine();

  /// Runs on to the next wait if the present one is over. False once the routine has ended.
  bool Resume();

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

}  // namespace toyshelf
