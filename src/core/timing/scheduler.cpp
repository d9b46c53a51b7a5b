/*
 * Keeps timed calls in a running list that each update advances, with separate lists for arrivals
 * and removals, so callbacks can schedule or cancel while the running list is being walked. An
 * update takes in the arrivals, drops removed tasks and those whose target is gone, then advances
 * the rest by scaled or unscaled time.
 */
#include "core/timing/scheduler.h"

#include "core/debug/custom_debug.h"
#include "engine/content/type_info.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

Lifetime LifetimeOf(const Tracked* target) {
  return target != nullptr ? target->GetLifetime() : Lifetime();
}

}  // namespace

bool SchedulerTask::Advance(float deltaTime) {
  if (!Target.IsAlive() || !Method || Paused) return false;
  Elapsed += deltaTime;
  if (Elapsed < Interval) return false;
  // One interval is subtracted instead of zeroing, so the average rate holds. With an interval of
  // 1, 0.9 elapsed and a step of 0.3, the task is due and keeps 0.2. After a long frame the
  // surplus is worked off one call per update.
  Elapsed -= Interval;
  return true;
}

Scheduler::Task Scheduler::CallMethodWithDelay(const Tracked* target, Selector selector,
                                               float delay, bool isNeedUnscaledDeltaTime) {
  return Add({.Target = LifetimeOf(target),
              .Method = std::move(selector),
              .Interval = delay,
              .Autoremove = true,
              .isNeedUnscaledDeltaTime = isNeedUnscaledDeltaTime});
}

void Scheduler::ScheduleMethod(const Tracked* target, const Selector& selector, float interval,
                               bool isNeedUnscaledDeltaTime) {
  // Waiting tasks are matched too, so scheduling the same method twice before an update still
  // leaves one task.
  const std::vector<Task> scheduled = Matching(target, &selector);
  for (const Task& task : scheduled) {
    CustomDebug::Log("Scheduler: update interval for method {} from: {} to: {}",
                     TypeName(selector.Type()), task->Interval, interval);
    task->Interval = interval;
    task->Elapsed = 0;
  }
  if (!scheduled.empty()) return;
  Add({.Target = LifetimeOf(target),
       .Method = selector,
       .Interval = interval,
       .isNeedUnscaledDeltaTime = isNeedUnscaledDeltaTime});
}

void Scheduler::UnscheduleMethod(const Tracked* target, const Selector& selector) {
  for (const Task& task : Matching(target, &selector)) UnscheduleTask(task);
}

void Scheduler::UnscheduleAllMethodForTarget(const Tracked* target) {
  for (const Task& task : Matching(target)) UnscheduleTask(task);
}

void Scheduler::PauseMethod(const Tracked* target, const Selector& selector) {
  for (const Task& task : Matching(target, &selector)) task->Paused = true;
}

void Scheduler::UnpauseMethod(const Tracked* target, const Selector& selector) {
  for (const Task& task : Matching(target, &selector)) task->Paused = false;
}

void Scheduler::PauseAllMethodForTarget(const Tracked* target) {
  for (const Task& task : Matching(target)) task->Paused = true;
}

void Scheduler::UnpauseAllMethodForTarget(const Tracked* target) {
  for (const Task& task : Matching(target)) task->Paused = false;
}

void Scheduler::OnUpdate() {
  {
    // The lock ends with this block because callbacks below may schedule, and Add takes the same
    // mutex, which isn't recursive.
    const std::lock_guard lock(addListMutex);
    mSchedulers.insert(mSchedulers.end(), addList.begin(), addList.end());
    addList.clear();
  }
  // Removal comes after the merge, so a task added and cancelled between two updates is found here
  // and never runs.
  for (const Task& task : std::exchange(removeList, {})) std::erase(mSchedulers, task);
  std::erase_if(mSchedulers, [](const Task& task) { return !task->Target.IsAlive(); });

  for (const Task& task : mSchedulers) {
    const float deltaTime = task->isNeedUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    if (!task->Advance(deltaTime)) continue;
    Guard(*this, task->Method);
    // The task stays in the list until the next update, which erases it before advancing anything,
    // so it runs once.
    if (task->Autoremove) UnscheduleTask(task);
  }
}

Scheduler::Task Scheduler::Add(SchedulerTask task) {
  const std::lock_guard lock(addListMutex);
  return addList.emplace_back(std::make_shared<SchedulerTask>(std::move(task)));
}

std::vector<Scheduler::Task> Scheduler::Matching(const Tracked* target, const Selector* selector) {
  std::vector<Task> found;
  const std::lock_guard lock(addListMutex);
  for (const std::vector<Task>* list : {&mSchedulers, &addList}) {
    for (const Task& task : *list) {
      if (task->Target != LifetimeOf(target)) continue;
      if (selector == nullptr || task->Method == *selector) found.push_back(task);
    }
  }
  return found;
}

}  // namespace holdout
