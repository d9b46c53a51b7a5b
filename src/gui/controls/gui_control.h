#pragma once

#include "core/tweens/tweener.h"

namespace holdout {

class GUIControl;

/// Seconds; a variance is the whole width of the random spread.
struct ShowableObject {
  static void Describe(Fields<ShowableObject>& fields);

  float Delay(bool showing) const { return showing ? showDelay : hideDelay; }
  float SpreadDelay(bool showing) const;

  float showDelay = 0;
  float showDelayVariance = 0;
  float hideDelay = 0;
  float hideDelayVariance = 0;
};

struct TweenData : ShowableObject {
  static void Describe(Fields<TweenData>& fields);

  Ref<Tweener> tween;
  float showDurationScale = 1;
  float hideDurationScale = 1;
};

struct ControlData : ShowableObject {
  static void Describe(Fields<ControlData>& fields);

  Ref<GUIControl> control;
};

/// Shows and hides a group of tweens and nested controls, and reports when it has settled.
class GUIControl : public Component {
 public:
  using Finished = std::function<void(GUIControl&)>;

  static void Describe(Fields<GUIControl>& fields);

  virtual void Show(Finished onFinished = {}, bool immediately = false, float delay = 0);
  virtual void Hide(Finished onFinished = {}, bool immediately = false, float delay = 0);
  void ShowImmediately() { Show({}, true); }
  void HideImmediately() { Hide({}, true); }
  void HideControls(bool immediately = false, float delay = 0);
  /// Switch the group's objects, without animation.
  void ActivateControl() { SetControlActive(true); }
  void DeactivateControl() { SetControlActive(false); }

  bool IsShown() const { return IsSettled(true); }
  bool IsHidden() const { return IsSettled(false); }
  bool IsAnimating() const { return !IsShown() && !IsHidden(); }
  float ShowDuration() const { return Duration(true); }
  float HideDuration() const { return Duration(false); }

  std::vector<TweenData> tweensData;
  std::vector<ControlData> controlsData;
  bool notUsedForScreenAnimatingCondition = false;

 private:
  void ShowTweenData(bool immediately, float delay);
  void HideTweenData(bool immediately, float delay);
  Routine StartAnimation(Finished onFinished);
  void SetControlActive(bool active);
  void SetCompanionsActive(bool active);
  bool IsSettled(bool shown) const;
  float Duration(bool showing) const;

  bool isAnimatingIgnoreTimeScale = false;
  std::vector<Ref<SceneObject>> deactivateOnHideObjects;
};

/// A control that plays one tween again and again while it is shown.
class GUIBounceControl final : public GUIControl {
 public:
  static void Describe(Fields<GUIBounceControl>& fields);

  void Show(Finished onFinished = {}, bool immediately = false, float delay = 0) override;
  void Hide(Finished onFinished = {}, bool immediately = false, float delay = 0) override;
  void Play();
  void Stop();
  void SetLoop(bool looped) { loopBounce = looped; }
  bool IsActive() const { return isActive; }
  /// Without one, the object gets a tween that swells it.
  Tweener& BounceTween();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void BounceAfter(float delay);
  void BounceDone();

  Ref<Tweener> bounceTween;
  bool loopBounce = false;
  float startDelay = 0;
  float middleDelay = 0;
  bool randomMiddleDelay = false;
  float randomMiddleDelayPercent = 0;
  float duration = 0.8f;
  float bounceSessionTime = -1;  ///< When positive, bounces come in runs of this many seconds.
  float bounceSessionDelay = -1;

  float sessionTime = 0;
  bool isActive = false;
};

}  // namespace holdout
