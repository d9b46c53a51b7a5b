#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace holdout {

/// What a routine waits for.
struct RoutineWait {
  enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds };

  Kind kind = Kind::Frame;
  float seconds = 0;
};

/// After the next frame's updates.
inline RoutineWait NextFrame() { return {RoutineWait::Kind::Frame}; }
/// After this frame's drawing.
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
inline RoutineWait NextPhysicsStep() { return {RoutineWait::Kind::PhysicsStep}; }
/// Scaled time, and at least one frame.
inline RoutineWait Seconds(float seconds) { return {RoutineWait::Kind::Seconds, seconds}; }
inline RoutineWait RealSeconds(float seconds) { return {RoutineWait::Kind::RealSeconds, seconds}; }

struct RunningRoutine;

/// A coroutine that does nothing until `Component::StartRoutine` takes it or another routine
/// awaits it. It outlives its caller: give it arguments by value and keep objects as `Ref`s.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* running = nullptr;
    Handle caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(RoutineWait wait);
    auto await_transform(Routine&& inner);
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend struct RunningRoutine;

  struct InnerCall {
    Handle inner;

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;
  };

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

inline auto Routine::promise_type::await_transform(Routine&& inner) {
  return InnerCall{inner.handle};
}

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> routine;
};

}  // namespace holdout
