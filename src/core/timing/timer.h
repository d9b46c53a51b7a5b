#pragma once

#include <functional>

#include "engine/scene/event.h"

namespace holdout {

template <class T>
class Fields;

/// A duration drawn from a range, in seconds.
struct RangeTimer {
  static void Describe(Fields<RangeTimer>& fields);

  float minValue = 0;
  float maxValue = 0;

  float GetRangeValue() const;
};

/// A countdown that its owner advances. Its callbacks may destroy it, or replace it in the
/// std::optional or the pointer that holds it.
class Timer final : public Tracked {
 public:
  using Callback = std::function<void(Timer&)>;

  Timer() = default;
  explicit Timer(float duration) : rangeTimer{duration, duration}, previousReportedSeconds(-1) {}
  explicit Timer(const RangeTimer& range) : rangeTimer(range) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// The whole seconds left, plus one while any time is left at all.
  Event<Timer&, int> OnSecondsRemainingChanged;

  /// Starts a new run; without `reconfigurate`, resumes the last one as it stood.
  void Activate(Callback callback, bool isRepeated = false, bool reconfigurate = true);
  void Activate(std::function<void()> callback, bool isRepeated = false, bool reconfigurate = true);
  /// Keeps the progress.
  void Stop() { timerCallback = nullptr; }
  void Restart() { elapsedTime = 0; }
  bool IsRunning() const { return timerCallback != nullptr; }

  float TimeRemaining() const { return time - elapsedTime; }
  float NormalizedElapsedTime() const;

  /// Calls back once the duration has been exceeded, not when it has just been reached.
  void CustomUpdate(float deltaTime);

 private:
  void ReportSeconds();

  RangeTimer rangeTimer;
  float elapsedTime = 0;
  float time = 0;
  bool repeated = false;
  int previousReportedSeconds = 0;
  Callback timerCallback;
};

}  // namespace holdout
