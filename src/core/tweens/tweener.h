#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/timing/invoke_data.h"
#include "core/tweens/ignore_time_scale.h"
#include "engine/math/curve.h"
#include "engine/scene/event.h"

namespace holdout {

class Tweener;

using TweenCallback = std::function<void(Tweener&)>;

/// Called when a tween's factor rises past `time`.
struct TimedCallback {
  TweenCallback callback;
  float time = 0;
};

/// Something that animates between a begin state and an end state.
class ITweenerMini {
 public:
  virtual ~ITweenerMini() = default;

  virtual bool IsBeginStateSet() const = 0;
  virtual bool IsEndStateSet() const = 0;
  /// Runs there after the delay; `onFinished` replaces all earlier finish callbacks. On an inactive
  /// object it jumps there and calls back at once.
  virtual void SetBeginState(float delay = 0, TweenCallback onFinished = {}) = 0;
  virtual void SetEndState(float delay = 0, TweenCallback onFinished = {}) = 0;
  virtual void SetBeginStateImmediately() = 0;
  virtual void SetEndStateImmediately() = 0;
};

class ITweener : public ITweenerMini {
 public:
  /// Finish callbacks stay set for later runs.
  virtual SubscriptionId AddOnFinishedDelegate(TweenCallback callback) = 0;
  virtual void RemoveOnFinishedDelegate(SubscriptionId id) = 0;
  virtual void SetOnFinishedDelegate(TweenCallback callback) = 0;
  virtual std::string TargetName() const = 0;
  virtual bool IsRun() const = 0;
};

/// Drives a factor between 0 and 1 for a subclass to apply. It runs exactly while it is enabled,
/// and disables itself at creation.
class Tweener : public IgnoreTimeScale, public ITweener {
 public:
  enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };
  using WaitAction = std::function<void()>;

  static constexpr float TWEEN_FACTOR_EPSILON = 0.001f;

  static void Describe(Fields<Tweener>& fields);

  /// The object's tween of that kind, added if need be and rewound. Needs engine/content/fields.h.
  template <class Kind>
  static Kind& InitGO(SceneObject& node) {
    Kind& tween = node.GetOrAddComponent<Kind>();
    static_cast<Tweener&>(tween).factor = 0;
    return tween;
  }
  template <class Kind>
  static Kind& InitGO(SceneObject& node, float seconds) {
    Kind& tween = InitGO<Kind>(node);
    tween.SetDuration(seconds);
    return tween;
  }

  static float Ease(Method method, bool steeperCurves, float t);

  void SetMethod(Method value) { method = value; }
  void SetStyle(Style value) { style = value; }
  void SetAnimationCurve(Curve value) { animationCurve = std::move(value); }
  void SwitchOnCurve() { useCurve = true; }
  void SwitchOffCurve() { useCurve = false; }
  void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }
  void SetSteeperCurves(bool value) { steeperCurves = value; }
  float Duration() const { return duration; }
  void SetDuration(float value) { duration = value; }
  void SetScaleDuration(float value) { scaleDuration = value; }
  void ResetScaleDuration() { scaleDuration = 1; }
  /// Counts from the next step.
  void SetDelay(float value);
  InvokeData& InvokeWhenFinished() { return invokeWhenFinished; }
  bool NotUsedForScreenAnimatingCondition() const { return notUsedForScreenAnimatingCondition; }
  void SetNotUsedForScreenAnimatingCondition(bool value) {
    notUsedForScreenAnimatingCondition = value;
  }

  /// Goes on from the present factor.
  void Play(bool forward = true);
  void Reverse() { isReversed = !isReversed; }
  bool IsReversed() const { return isReversed; }
  void SetIsReversed(bool value) { isReversed = value; }
  float Factor() const { return factor; }
  /// The change of the factor in a second.
  float AmountPerDelta();
  /// Back to where a run in the present direction starts.
  void ResetTween(bool isFinished = false);
  /// Shapes a factor and applies it.
  void Sample(float value, bool isFinished);

  bool IsBeginStateSet() const override;
  bool IsEndStateSet() const override;
  void SetBeginState(float after = 0, TweenCallback onFinished = {}) override;
  void SetEndState(float after = 0, TweenCallback onFinished = {}) override;
  void SetBeginStateDefault() { SetBeginState(); }
  void SetEndStateDefault() { SetEndState(); }
  void SetBeginStateImmediately() override;
  void SetEndStateImmediately() override;

  SubscriptionId AddOnFinishedDelegate(TweenCallback callback) final;
  void RemoveOnFinishedDelegate(SubscriptionId id) final { OnFinished.Unsubscribe(id); }
  void SetOnFinishedDelegate(TweenCallback callback) final;
  std::string TargetName() const override { return Name(); }
  bool IsRun() const final { return IsEnabled(); }

  /// Does nothing for an empty key, or one that is taken.
  void AddTimedCallback(const std::string& key, TimedCallback timedCallback);
  void AddTimedCallback(const std::string& key, float time, TweenCallback call);
  void RemoveTimedCallback(const std::string& key);
  void ClearAllTimedCallbacks() { timedCallbacks.clear(); }
  /// Adds one under a fixed key, or without a callback removes that.
  void SetTimedCallback(float time, TweenCallback call);

  /// Calls back after scaled seconds, whether the tween runs or not.
  void RunWaitTimer(float waitTime, WaitAction todo);
  void ResetWaitTimer();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  /// Only an authored curve takes the factor outside [0, 1].
  virtual void TweenUpdateRuntime(float shapedFactor, bool isFinished) = 0;

 private:
  void RunTowards(bool end, float after, TweenCallback onFinished);
  void FireTimedCallbacks(float from, float to);
  void Wrap();
  void Finish();
  Routine WaitAndDo(float wait);

  Method method = Method::Linear;
  Style style = Style::Once;
  Curve animationCurve = Curve::Linear(0, 0, 1, 1);
  bool useCurve = false;
  bool ignoreTimeScale = true;
  float duration = 1;
  float scaleDuration = 1;
  bool steeperCurves = true;
  InvokeData invokeWhenFinished;
  bool shouldSetBeginStateAtStart = false;
  bool notUsedForScreenAnimatingCondition = false;
  float delay = 0;

  float cachedDuration = -1;
  float cachedScaleDuration = -1;
  float amountPerDelta = 1;  ///< Negative on the way back of a ping-pong.
  float factor = 0;
  Event<Tweener&> OnFinished;
  std::vector<std::pair<std::string, TimedCallback>> timedCallbacks;
  bool isStartTimeSet = false;
  float startTime = 0;
  bool isReversed = false;
  WaitAction waitAndDoCallback;
};

}  // namespace holdout
