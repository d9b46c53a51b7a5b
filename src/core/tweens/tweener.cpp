/*
 * Moves a factor by the elapsed time, eases it and hands it to the subclass. `Play` enables the
 * component; each `OnUpdate` then waits out the delay, advances the factor, fires timed callbacks
 * and samples, wraps or finishes. The factor is kept between runs, so a later `Play` goes on from
 * it unless something rewinds it. Direction is the product of two signs: `isReversed`, which
 * callers control, and that of `amountPerDelta`, which a ping-pong flips.
 */
#include "core/tweens/tweener.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

// The rate for a duration of zero: a frame of 0.016 s adds 160, so the factor passes its end in
// one step.
constexpr float kInstantRate = 10000;
constexpr const char* kDefaultCallbackKey = "oldVersionDefaultKey";

float Square(float value) { return value * value; }

}  // namespace

void Tweener::Describe(Fields<Tweener>& fields) {
  fields.Add("method", &Tweener::method);
  fields.Add("style", &Tweener::style);
  fields.Add("animationCurve", &Tweener::animationCurve);
  fields.Add("useCurve", &Tweener::useCurve);
  fields.Add("ignoreTimeScale", &Tweener::ignoreTimeScale);
  fields.Add("duration", &Tweener::duration);
  fields.Add("scaleDuration", &Tweener::scaleDuration);
  fields.Add("steeperCurves", &Tweener::steeperCurves);
  fields.Add("invokeWhenFinished", &Tweener::invokeWhenFinished);
  fields.Add("shouldSetBeginStateAtStart", &Tweener::shouldSetBeginStateAtStart);
  fields.Add("notUsedForScreenAnimatingCondition", &Tweener::notUsedForScreenAnimatingCondition);
  fields.Add("delay", &Tweener::delay);
}

void Tweener::OnCreate() {
  if (shouldSetBeginStateAtStart) SetBeginStateImmediately();
  SetEnabled(false);
}

void Tweener::OnUpdate() {
  const float clock = ignoreTimeScale ? Time::UnscaledNow() : Time::Now();
  // Only `SetDelay` clears this flag, so a plain `Play` later on does not wait again.
  if (!isStartTimeSet) {
    isStartTimeSet = true;
    startTime = clock + delay;
  }
  if (clock < startTime) return;

  const float previous = factor;
  factor += (ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) * AmountPerDelta();
  // Must see the raw factor, before it is wrapped or clamped: a step from 0.9 to 1.1 still catches
  // a callback at 0.95.
  FireTimedCallbacks(previous, factor);

  if (factor > 1 || factor < 0) {
    if (style == Style::Once) return Finish();
    Wrap();
  }
  Sample(factor, false);
}

void Tweener::FireTimedCallbacks(float from, float to) {
  // A copy, because a callback may change the list.
  for (const auto& [key, timed] : std::vector(timedCallbacks)) {
    // The test needs `from` below `to`, so nothing fires while the factor falls.
    if (timed.callback && from < timed.time && timed.time < to) timed.callback(*this);
  }
}

void Tweener::Wrap() {
  if (style == Style::Loop) {
    // Keeps the overshoot, so the rhythm does not drift: 1.25 becomes 0.25, and -0.25 becomes 0.75
    // on a reversed run.
    factor = glm::fract(factor);
    return;
  }
  // Reflects the overshoot at the end that was passed: 1.25 becomes 0.75, and -0.25 becomes 0.25.
  // Flipping the rate then sends the factor the other way.
  factor = factor > 1 ? 1 - glm::fract(factor) : glm::fract(-factor);
  amountPerDelta = -amountPerDelta;
}

void Tweener::Finish() {
  factor = Clamp01(factor);
  Sample(factor, true);
  // Disabled before the callbacks run, so that one of them can call `Play` and leave the tween
  // running.
  SetEnabled(false);
  OnFinished(*this);
  invokeWhenFinished.Call();
}

float Tweener::AmountPerDelta() {
  // Recomputed only when a setting changes, since this makes the rate positive again and would
  // undo a ping-pong's flip. A duration of 2 scaled by 0.5 gives a rate of 1.
  if (duration != cachedDuration || scaleDuration != cachedScaleDuration) {
    cachedDuration = duration;
    cachedScaleDuration = scaleDuration;
    const float seconds = scaleDuration * duration;
    amountPerDelta = seconds > 0 ? 1 / seconds : kInstantRate;
  }
  return isReversed ? -amountPerDelta : amountPerDelta;
}

void Tweener::Sample(float value, bool isFinished) {
  const float eased = Ease(method, steeperCurves, Clamp01(value));
  // The curve is evaluated on the eased value, so with `useCurve` both shapes apply, and the
  // result is not clamped afterwards.
  TweenUpdateRuntime(useCurve ? animationCurve.Evaluate(eased) : eased, isFinished);
}

float Tweener::Ease(Method method, bool steeperCurves, float t) {
  switch (method) {
    case Method::EaseIn: {
      const float eased = 1 - std::sin((1 - t) * kPi / 2);
      return steeperCurves ? Square(eased) : eased;
    }
    case Method::EaseOut: {
      const float eased = std::sin(t * kPi / 2);
      return steeperCurves ? 1 - Square(1 - eased) : eased;
    }
    case Method::EaseInOut: {
      const float eased = t - std::sin(2 * kPi * t) / (2 * kPi);
      if (!steeperCurves) return eased;
      const float centred = 2 * eased - 1;
      // Squares the distance to the nearer end in each half, which flattens both ends and keeps
      // 0.5 in place: a `t` of 0.25 eases to about 0.091, and to about 0.017 when steeper.
      return Sign(centred) * (1 - Square(1 - std::abs(centred))) / 2 + 0.5f;
    }
    default:
      return t;
  }
}

void Tweener::SetDelay(float value) {
  delay = value;
  isStartTimeSet = false;
}

void Tweener::Play(bool forward) {
  isReversed = !forward;
  SetEnabled(true);
}

void Tweener::ResetTween(bool isFinished) {
  factor = isReversed ? 1 : 0;
  Sample(factor, isFinished);
}

// A running tween is never in its begin state, even while its factor is still 0 during a delay.
bool Tweener::IsBeginStateSet() const { return !IsEnabled() && factor < TWEEN_FACTOR_EPSILON; }

bool Tweener::IsEndStateSet() const { return !IsEnabled() && factor > 1 - TWEEN_FACTOR_EPSILON; }

void Tweener::SetBeginState(float after, TweenCallback onFinished) {
  RunTowards(false, after, std::move(onFinished));
}

void Tweener::SetEndState(float after, TweenCallback onFinished) {
  RunTowards(true, after, std::move(onFinished));
}

// Runs from the present factor, so turning back halfway takes about half the duration.
void Tweener::RunTowards(bool end, float after, TweenCallback onFinished) {
  if (Object().IsActive()) {
    SetDelay(after);
    SetOnFinishedDelegate(std::move(onFinished));
    Play(end);
    return;
  }
  // An inactive object gets no run to wait for. The jump bypasses `Finish`, so `OnFinished` keeps
  // its subscribers and neither they nor `invokeWhenFinished` are called.
  end ? SetEndStateImmediately() : SetBeginStateImmediately();
  if (onFinished) onFinished(*this);
}

void Tweener::SetBeginStateImmediately() {
  // Leaves the enabled state alone, so a running tween goes on from here.
  factor = 0;
  Sample(factor, true);
}

void Tweener::SetEndStateImmediately() {
  factor = 1;
  Sample(factor, true);
}

SubscriptionId Tweener::AddOnFinishedDelegate(TweenCallback callback) {
  return callback ? OnFinished.Subscribe(std::move(callback)) : 0;
}

void Tweener::SetOnFinishedDelegate(TweenCallback callback) {
  // Clears first, so an empty callback simply removes all the subscribers.
  OnFinished.Clear();
  AddOnFinishedDelegate(std::move(callback));
}

void Tweener::AddTimedCallback(const std::string& key, TimedCallback timedCallback) {
  const auto hasKey = [&](const auto& entry) { return entry.first == key; };
  if (key.empty() || !timedCallback.callback || std::ranges::any_of(timedCallbacks, hasKey)) return;
  timedCallbacks.emplace_back(key, std::move(timedCallback));
}

void Tweener::AddTimedCallback(const std::string& key, float time, TweenCallback call) {
  AddTimedCallback(key, {std::move(call), time});
}

void Tweener::RemoveTimedCallback(const std::string& key) {
  std::erase_if(timedCallbacks, [&](const auto& entry) { return entry.first == key; });
}

void Tweener::SetTimedCallback(float time, TweenCallback call) {
  if (call) {
    // While the fixed key is taken this adds nothing, so an earlier callback has to be removed
    // before another can be set.
    AddTimedCallback(kDefaultCallbackKey, time, std::move(call));
  } else {
    RemoveTimedCallback(kDefaultCallbackKey);
  }
}

void Tweener::RunWaitTimer(float waitTime, WaitAction todo) {
  waitAndDoCallback = std::move(todo);
  StartRoutine(WaitAndDo(waitTime));
}

void Tweener::ResetWaitTimer() {
  waitAndDoCallback = nullptr;
  // Stops every routine of this component, not just the wait.
  StopAllRoutines();
}

Routine Tweener::WaitAndDo(float wait) {
  const float start = Time::Now();
  while (Time::Now() - start < wait) co_await NextFrame();
  // Calls a copy, so the action may start or reset the timer and thereby replace the stored one
  // while it runs.
  if (const WaitAction action = waitAndDoCallback) action();
}

}  // namespace holdout
