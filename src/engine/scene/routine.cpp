/*
 * Drives started coroutines from one wait to the next. `Resume` runs the innermost coroutine until
 * an awaited `RoutineWait` is recorded through `Wait`, and `IsDue` tells in which phase it may go
 * on. Awaiting another routine makes that one the innermost; when it ends, its caller continues
 * and receives its exception.
 */
#include "engine/scene/routine.h"

#include "engine/scene/running_routine.h"
#include "engine/system/app_state.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

using Kind = RoutineWait::Kind;

double NowFor(Kind kind) {
  const FrameClock& clock = AppState<FrameClock>();
  return kind == Kind::RealSeconds ? clock.unscaledNow : clock.now;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(RoutineWait wait) {
  running->Wait(wait);
  return {};
}

void Routine::InnerCall::await_suspend(Handle caller) const {
  // Sharing the record lets waits inside the inner routine suspend the whole chain.
  inner.promise().running = caller.promise().running;
  inner.promise().caller = caller;
  caller.promise().running->innermost = inner;
}

void Routine::InnerCall::await_resume() const {
  if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), outermost(std::move(routine)), innermost(outermost.handle) {
  innermost.promise().running = this;
}

void RunningRoutine::Wait(RoutineWait wait) {
  waiting = true;
  waitingFor = wait.kind;
  wakeTime = NowFor(wait.kind) + wait.seconds;
  frameOfWait = Time::Frame();
}

bool RunningRoutine::IsDue(Kind phase) const {
  if (ended || !waiting) return false;
  if (waitingFor == Kind::EndOfFrame || waitingFor == Kind::PhysicsStep) return phase == waitingFor;
  // Even `Seconds(0)` awaited in frame 10 is not due before frame 11.
  return phase == Kind::Frame && Time::Frame() > frameOfWait && NowFor(waitingFor) >= wakeTime;
}

void RunningRoutine::Resume() {
  // Taken before the body runs: the routine may destroy its owner, and following the `Ref`
  // afterwards would throw.
  const Component& source = *owner;
  waiting = false;
  // Entering or finishing an inner routine suspends without setting `waiting`, so the loop carries
  // on with the new innermost one.
  while (!waiting && !outermost.handle.done()) {
    const Routine::Handle current = innermost;
    current.resume();
    if (current.done()) innermost = current.promise().caller;
  }
  if (!outermost.handle.done()) return;

  ended = true;
  if (const std::exception_ptr error = outermost.handle.promise().error) {
    Guard(source, [&] { std::rethrow_exception(error); });
  }
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RunningRoutine> running = routine.lock();
  return running && !running->ended;
}

void RoutineHandle::Stop() {
  if (const std::shared_ptr<RunningRoutine> running = routine.lock()) running->ended = true;
}

}  // namespace holdout
