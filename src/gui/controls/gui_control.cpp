/*
 * Shows and hides nested groups of tweens, then calls back once they have come to rest. Show and
 * Hide pass the request on to the group's tweens and child controls with their own delays, and
 * StartAnimation polls until the group has settled. Whether it is shown is read from the tweens,
 * so no separate flag is kept. GUIBounceControl adds a repeating tween: Play starts it, BounceDone
 * schedules the next bounce, and Stop breaks that chain.
 */
#include "gui/controls/gui_control.h"

#include "core/debug/custom_debug.h"
#include "core/tweens/pose_tweens.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kUnseenScale = 0.01f;
constexpr float kDefaultSwell = 1.15f;

}  // namespace

void ShowableObject::Describe(Fields<ShowableObject>& fields) {
  fields.Add("showDelay", &ShowableObject::showDelay);
  fields.Add("showDelayVariance", &ShowableObject::showDelayVariance);
  fields.Add("hideDelay", &ShowableObject::hideDelay);
  fields.Add("hideDelayVariance", &ShowableObject::hideDelayVariance);
}

// A delay of 1 with a variance of 0.4 gives 0.8 to 1.2. A variance above twice the delay can give
// a negative result.
float ShowableObject::SpreadDelay(bool showing) const {
  return Delay(showing) +
         Random::Range(-0.5f, 0.5f) * (showing ? showDelayVariance : hideDelayVariance);
}

void TweenData::Describe(Fields<TweenData>& fields) {
  ShowableObject::Describe(fields);
  fields.Add("tween", &TweenData::tween);
  fields.Add("showDurationScale", &TweenData::showDurationScale);
  fields.Add("hideDurationScale", &TweenData::hideDurationScale);
}

void ControlData::Describe(Fields<ControlData>& fields) {
  ShowableObject::Describe(fields);
  fields.Add("control", &ControlData::control);
}

void GUIControl::Describe(Fields<GUIControl>& fields) {
  fields.Add("tweensData", &GUIControl::tweensData);
  fields.Add("controlsData", &GUIControl::controlsData);
  fields.Add("notUsedForScreenAnimatingCondition", &GUIControl::notUsedForScreenAnimatingCondition);
  fields.Add("isAnimatingIgnoreTimeScale", &GUIControl::isAnimatingIgnoreTimeScale);
  fields.Add("deactivateOnHideObjects", &GUIControl::deactivateOnHideObjects);
  fields.Handler("Show", [](GUIControl& control) { control.Show(); });
  fields.Handler("Hide", [](GUIControl& control) { control.Hide(); });
}

void GUIControl::Show(Finished onFinished, bool immediately, float delay) {
  Object().SetActive(true);
  SetCompanionsActive(true);
  // An object that is still inactive here, after being switched on, skips the animation and goes
  // straight to the end state.
  immediately |= !Object().IsActive();
  ShowTweenData(immediately, delay);
  for (const ControlData& entry : controlsData) {
    if (entry.control) entry.control->Show({}, immediately, entry.SpreadDelay(true) + delay);
  }
  StartRoutine(StartAnimation(std::move(onFinished)));
}

void GUIControl::ShowTweenData(bool immediately, float delay) {
  for (const TweenData& entry : tweensData) {
    if (!entry.tween) continue;
    if (immediately) {
      entry.tween->SetEndStateImmediately();
      // An enabled tween counts as moving in IsSettled, so it is switched off once its end state
      // is set.
      entry.tween->SetEnabled(false);
      continue;
    }
    entry.tween->SetScaleDuration(entry.showDurationScale);
    entry.tween->SetBeginStateImmediately();
    entry.tween->SetEndState(entry.SpreadDelay(true) + delay);
  }
}

void GUIControl::Hide(Finished onFinished, bool immediately, float delay) {
  immediately |= !Object().IsActive();
  HideControls(immediately, delay);
  if (!immediately) {
    StartRoutine(StartAnimation(std::move(onFinished)));
    return;
  }
  SetCompanionsActive(false);
  if (onFinished) onFinished(*this);
}

void GUIControl::HideControls(bool immediately, float delay) {
  HideTweenData(immediately, delay);
  for (const ControlData& entry : controlsData) {
    if (entry.control) {
      entry.control->Hide({}, immediately, entry.SpreadDelay(false) + delay);
    } else {
      CustomDebug::LogError("{}: Child control on GUIControl component not set!", Name());
    }
  }
}

void GUIControl::HideTweenData(bool immediately, float delay) {
  for (const TweenData& entry : tweensData) {
    if (!entry.tween) {
      CustomDebug::LogError("{}: Tween on GUIControl component not set!", Name());
    } else if (immediately) {
      entry.tween->SetBeginStateImmediately();
      entry.tween->SetEnabled(false);
    } else {
      entry.tween->SetScaleDuration(entry.hideDurationScale);
      entry.tween->SetBeginState(entry.SpreadDelay(false) + delay);
    }
  }
}

Routine GUIControl::StartAnimation(Finished onFinished) {
  while (IsAnimating()) {
    co_await (isAnimatingIgnoreTimeScale ? RealSeconds(kPollSeconds) : Seconds(kPollSeconds));
  }
  // A group without tweens counts as both shown and hidden, and must not put itself away.
  const bool wasShown = IsShown();
  if (onFinished) onFinished(*this);
  // The callback may have called Show or Hide, so the state is read again. A group without tweens
  // is shown both times and stops here; one that was shown and then hidden at once by its callback
  // goes on to be put away.
  if (!IsHidden() || (wasShown && IsShown())) co_return;
  SetCompanionsActive(false);
  const Vec3 scale = Object().LocalScale();
  // A group that shrank to a scale such as (0.005, 1) is switched off, while one that moved away
  // at full scale stays active.
  if (std::min(scale.x, scale.y) < kUnseenScale) Object().SetActive(false);
}

void GUIControl::SetControlActive(bool active) {
  Object().SetActive(active);
  for (const TweenData& entry : tweensData) {
    if (entry.tween) entry.tween->Object().SetActive(active);
  }
  for (const ControlData& entry : controlsData) {
    if (entry.control) entry.control->SetControlActive(active);
  }
}

void GUIControl::SetCompanionsActive(bool active) {
  for (SceneObject* object : deactivateOnHideObjects) {
    if (object != nullptr) object->SetActive(active);
  }
}

// A tween is settled when it is switched off and stands at the end asked for. Unset and exempt
// entries are passed over, so an empty group is settled at both ends and IsAnimating is false for
// it.
bool GUIControl::IsSettled(bool shown) const {
  for (const TweenData& entry : tweensData) {
    const Tweener* tween = entry.tween;
    if (tween == nullptr || tween->NotUsedForScreenAnimatingCondition()) continue;
    if (tween->IsEnabled() || !(shown ? tween->IsEndStateSet() : tween->IsBeginStateSet()))
      return false;
  }
  return std::ranges::all_of(controlsData, [shown](const ControlData& entry) {
    const GUIControl* control = entry.control;
    return !control || control->notUsedForScreenAnimatingCondition || control->IsSettled(shown);
  });
}

// The longest entry decides, as they run side by side. A tween of 0.5 seconds with delay 0.2 and
// scale 2 takes 1.2; a child of 1 second with delay 0.3 takes 1.3, so the result is 1.3. Variances
// are left out.
float GUIControl::Duration(bool showing) const {
  float longest = 0;
  for (const TweenData& entry : tweensData) {
    if (!entry.tween) continue;
    const float scale = showing ? entry.showDurationScale : entry.hideDurationScale;
    longest = std::max(longest, entry.Delay(showing) + entry.tween->Duration() * scale);
  }
  for (const ControlData& entry : controlsData) {
    if (entry.control)
      longest = std::max(longest, entry.Delay(showing) + entry.control->Duration(showing));
  }
  return longest;
}

void GUIBounceControl::Describe(Fields<GUIBounceControl>& fields) {
  GUIControl::Describe(fields);
  fields.Add("bounceTween", &GUIBounceControl::bounceTween);
  fields.Add("loopBounce", &GUIBounceControl::loopBounce);
  fields.Add("startDelay", &GUIBounceControl::startDelay);
  fields.Add("middleDelay", &GUIBounceControl::middleDelay);
  fields.Add("randomMiddleDelay", &GUIBounceControl::randomMiddleDelay);
  fields.Add("randomMiddleDelayPercent", &GUIBounceControl::randomMiddleDelayPercent);
  fields.Add("duration", &GUIBounceControl::duration);
  fields.Add("bounceSessionTime", &GUIBounceControl::bounceSessionTime);
  fields.Add("bounceSessionDelay", &GUIBounceControl::bounceSessionDelay);
}

void GUIBounceControl::Show(Finished onFinished, bool immediately, float delay) {
  GUIControl::Show(std::move(onFinished), immediately, delay);
  Play();
}

void GUIBounceControl::Hide(Finished onFinished, bool immediately, float delay) {
  GUIControl::Hide(std::move(onFinished), immediately, delay);
  Stop();
}

// The tween from the fields comes first, then one on the object, then a new one. The new one's
// curve goes 0, 1, 0, so an object at scale 2 swells to 2.3 and returns to 2.
Tweener& GUIBounceControl::BounceTween() {
  if (!bounceTween) bounceTween = GetComponent<Tweener>();
  if (bounceTween) return *bounceTween;
  auto& swell = Object().AddComponent<TweenScale>();
  swell.SetBeginScale(Object().LocalScale());
  swell.SetEndScale(Object().LocalScale() * kDefaultSwell);
  swell.SetAnimationCurve({{{0, 0}, {0.5f, 1}, {1, 0}}});
  swell.SwitchOnCurve();
  bounceTween = swell;
  return swell;
}

void GUIBounceControl::Play() {
  // BounceTween fills bounceTween, which BounceAfter uses without a check.
  BounceTween().SetDuration(duration);
  BounceAfter(startDelay);
  sessionTime = 0;
  isActive = true;
}

void GUIBounceControl::BounceAfter(float delay) {
  bounceTween->SetBeginStateImmediately();
  // The callback holds a Ref and tests it, in case the control is gone when the tween ends.
  bounceTween->SetEndState(delay, [self = Ref(this)](Tweener&) {
    if (self) self->BounceDone();
  });
}

void GUIBounceControl::BounceDone() {
  bounceTween->SetOnFinishedDelegate({});
  isActive = isActive && loopBounce && Object().IsActive() && bounceTween->Object().IsActive();
  if (!isActive) return;

  float delay = middleDelay;
  if (randomMiddleDelay) {
    // A middleDelay of 2 with 25 percent gives 1.5 to 2.5 seconds.
    delay += middleDelay * Random::Range(-randomMiddleDelayPercent, randomMiddleDelayPercent) / 100;
  }
  if (bounceSessionTime > 0 && sessionTime > bounceSessionTime) {
    delay += bounceSessionDelay;
    // The clock starts below zero to leave the pause out of the next run: with a pause of 2 it
    // starts at -2 and is back at 0 after 2 seconds.
    sessionTime = -bounceSessionDelay;
  }
  BounceAfter(delay);
}

void GUIBounceControl::Stop() {
  isActive = false;
  // The callback goes first, so that the rewind below cannot schedule another bounce.
  BounceTween().SetOnFinishedDelegate({});
  bounceTween->SetBeginStateImmediately();
  bounceTween->SetEnabled(false);
}

void GUIBounceControl::OnEnable() {
  if (isActive) BounceTween().SetEnabled(true);
}

void GUIBounceControl::OnDisable() {
  // isActive stays set, so OnEnable can take the bounce up again. Using the field directly avoids
  // creating a tween here.
  if (bounceTween) bounceTween->SetEnabled(false);
}

void GUIBounceControl::OnUpdate() {
  if (isActive) sessionTime += Time::Delta();
}

}  // namespace holdout
