/*
 * Counts elapsed time up to a duration drawn from a range, one step at a time as the owner
 * supplies it. Each step reports a changed number of seconds before it tests for expiry.
 */
#include "core/timing/timer.h"

#include "engine/content/fields.h"
#include "engine/system/random.h"

namespace holdout {

void RangeTimer::Describe(Fields<RangeTimer>& fields) {
  fields.Add("minValue", &RangeTimer::minValue);
  fields.Add("maxValue", &RangeTimer::maxValue);
}

float RangeTimer::GetRangeValue() const {
  return minValue == maxValue ? minValue : Random::Range(minValue, maxValue);
}

void Timer::Activate(Callback callback, bool isRepeated, bool reconfigurate) {
  timerCallback = std::move(callback);
  if (!reconfigurate) return;
  time = rangeTimer.GetRangeValue();
  elapsedTime = 0;
  repeated = isRepeated;
}

void Timer::Activate(std::function<void()> callback, bool isRepeated, bool reconfigurate) {
  Activate(callback ? Callback([callback](Timer&) { callback(); }) : Callback(), isRepeated,
           reconfigurate);
}

float Timer::NormalizedElapsedTime() const { return time > 0 ? Clamp01(elapsedTime / time) : 0; }

void Timer::CustomUpdate(float deltaTime) {
  if (!timerCallback) return;
  // Taken before any callback runs, so that the checks below can tell whether this timer still
  // exists without touching its members.
  const Lifetime self = GetLifetime();

  elapsedTime += deltaTime;
  ReportSeconds();
  if (!self.IsAlive() || !timerCallback || elapsedTime <= time) return;

  elapsedTime = 0;
  // A copy is called, since the callback may stop or reactivate the timer and so replace
  // timerCallback while it runs.
  const Callback callback = timerCallback;
  callback(*this);
  if (!self.IsAlive()) return;

  time = repeated ? rangeTimer.GetRangeValue() : 0;
  if (!repeated) Stop();
}

void Timer::ReportSeconds() {
  const float remaining = TimeRemaining();
  // With 2.3 seconds left this gives 3, and with exactly 0 left it gives 0.
  const int seconds = static_cast<int>(remaining) + (remaining > 0 ? 1 : 0);
  if (seconds == previousReportedSeconds) return;
  previousReportedSeconds = seconds;
  OnSecondsRemainingChanged(*this, seconds);
}

}  // namespace holdout
