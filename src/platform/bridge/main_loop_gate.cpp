/*
 * Passes work from other threads to the scheduler while a target is set.
 */
#include "platform/bridge/main_loop_gate.h"

#include "core/timing/scheduler.h"

namespace holdout {

void MainLoopGate::Open(const Tracked& newTarget) {
  const std::lock_guard lock(mutex);
  scheduler = &Scheduler::Instance();
  target = &newTarget;
}

void MainLoopGate::Close() {
  const std::lock_guard lock(mutex);
  target = nullptr;
}

void MainLoopGate::Post(std::function<void()> work, float delay, Clock clock) {
  const std::lock_guard lock(mutex);
  // The lock spans this test and the hand-over, so `Close` cannot clear the target between them.
  if (!target) return;
  scheduler->CallMethodWithDelay(target, std::move(work), delay, clock == Clock::Unscaled);
}

}  // namespace holdout
