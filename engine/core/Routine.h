#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace wp {

/// A resumable routine as the frame loop drives it: the first step runs inside the call that
/// starts it, each later step once per frame, until a step reports that it has finished.
class FrameRoutine {
 public:
  FrameRoutine() = default;
  FrameRoutine(const FrameRoutine&) = delete;
  FrameRoutine& operator=(const FrameRoutine&) = delete;
  virtual ~FrameRoutine() = default;

  /// Runs one step; true when the routine wants another step in the next frame.
  virtual bool MoveNext() = 0;
  /// What the last step handed the frame loop: always nothing, meaning "resume next frame".
  [[nodiscard]] virtual std::nullptr_t Current() const { return nullptr; }
  /// Routines cannot be rewound: throws NotSupportedError.
  virtual void Reset();
};

/// Awaited or yielded by a Routine to wait for the next frame.
struct NextFrame {};

/// A C++20 coroutine that the frame loop resumes once per frame:
///
///   Routine Blink(ObjectRef o) {
///     for (int i = 0; i < 10; ++i) { o->SetActive(!o->activeSelf()); co_yield NextFrame{}; }
///   }
///
/// It starts suspended (created, no step run) and runs its first step at the first MoveNext.
class Routine final : public FrameRoutine {
 public:
  struct promise_type {
    std::exception_ptr fault;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    coro::suspend_always yield_value(NextFrame /*unused*/) noexcept { return {}; }
    coro::suspend_always await_transform(NextFrame /*unused*/) noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { fault = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine() override;

  /// Resumes the body up to its next yield; rethrows what the body threw (it has finished then).
  bool MoveNext() override;
  [[nodiscard]] bool finished() const { return !handle_ || handle_.done(); }

 private:
  explicit Routine(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}
  coro::coroutine_handle<promise_type> handle_;
};

}  // namespace wp
