#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/singletons/singleton_scenelet.h"
#include "core/timing/selector.h"

namespace holdout {

/// A delayed or repeating call. It runs only while its target exists.
struct SchedulerTask {
  Lifetime Target;
  Selector Method;
  float Interval = 0;
  float Elapsed = 0;
  bool Autoremove = false;
  bool Paused = false;
  bool isNeedUnscaledDeltaTime = false;

  float GetRemainingTime() const { return Clamp(Interval - Elapsed, 0, Interval); }
  /// True when the method is due; the remainder carries over.
  bool Advance(float deltaTime);
};

/// Runs callbacks after a delay or repeatedly, at most once a frame each. Additions and removals
/// take effect at the start of its next update.
class Scheduler final : public SingletonScenelet<Scheduler> {
 public:
  using Task = std::shared_ptr<SchedulerTask>;

  /// The one call that may come from another thread.
  Task CallMethodWithDelay(const Tracked* target, Selector selector, float delay,
                           bool isNeedUnscaledDeltaTime = false);
  /// Repeats `{this, &Class::Method}`; when that is scheduled already, restarts it at the interval.
  void ScheduleMethod(const Tracked* target, const Selector& selector, float interval = 0,
                      bool isNeedUnscaledDeltaTime = false);

  void UnscheduleMethod(const Tracked* target, const Selector& selector);
  void UnscheduleAllMethodForTarget(const Tracked* target);
  void UnscheduleTask(const Task& task) { removeList.push_back(task); }

  void PauseMethod(const Tracked* target, const Selector& selector);
  void UnpauseMethod(const Tracked* target, const Selector& selector);
  void PauseAllMethodForTarget(const Tracked* target);
  void UnpauseAllMethodForTarget(const Tracked* target);

 private:
  void OnUpdate() override;
  Task Add(SchedulerTask task);
  /// Running and waiting tasks of the target; with a selector, only those that call it.
  std::vector<Task> Matching(const Tracked* target, const Selector* selector = nullptr);

  std::vector<Task> mSchedulers;
  std::vector<Task> addList;
  std::mutex addListMutex;
  std::vector<Task> removeList;
};

}  // namespace holdout
