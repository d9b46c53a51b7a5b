#pragma once

#include <functional>
#include <mutex>

namespace holdout {

class Scheduler;
class Tracked;

/// Lets any thread hand work to the scheduler on behalf of one target. Those who keep the gate may
/// outlive that target, and the whole application: once it is closed, their work is dropped.
class MainLoopGate {
 public:
  enum class Clock { Scaled, Unscaled };

  /// On the main thread. The target must call `Close` when it is destroyed.
  void Open(const Tracked& newTarget);
  void Close();

  void Post(std::function<void()> work, float delay = 0, Clock clock = Clock::Scaled);

 private:
  std::mutex mutex;
  Scheduler* scheduler = nullptr;
  const Tracked* target = nullptr;
};

}  // namespace holdout
