/*
 * Changes a button's sprite, size, position and scale in answer to the press and release events of
 * its item. Both components subscribe in OnEnable and unsubscribe in OnDisable. In the state
 * switcher, Press records the background's size before changing it, and Release goes back to that
 * record. In the scaler, the two handlers start the same Animate routine with different targets,
 * and SetLocalScale corrects the box collider at each step.
 */
#include "gui/controls/button_looks.h"

#include "core/textures/glyx_system.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/system/time.h"
#include "gui/layout/size_setters.h"
#include "gui/sprites/glyx_sprite.h"
#include "gui/sprites/glyx_ui_manager.h"

namespace holdout {
namespace {

void Raise(SceneObject& object, float by) {
  object.SetLocalPosition(object.LocalPosition() + kUp * by);
}

}  // namespace

void GUIButtonStateSwitcher::Describe(Fields<GUIButtonStateSwitcher>& fields) {
  fields.Add("buttonSprite", &GUIButtonStateSwitcher::buttonSprite);
  fields.Add("normalSpriteName", &GUIButtonStateSwitcher::normalSpriteName);
  fields.Add("pressedSpriteName", &GUIButtonStateSwitcher::pressedSpriteName);
  fields.Add("blinkSpriteName", &GUIButtonStateSwitcher::blinkSpriteName);
  fields.Add("blinkSpeed", &GUIButtonStateSwitcher::blinkSpeed);
  fields.Add("contentRoot", &GUIButtonStateSwitcher::contentRoot);
  fields.Add("pressedOffset", &GUIButtonStateSwitcher::pressedOffset);
  fields.Add("initialLocalPosition", &GUIButtonStateSwitcher::initialLocalPosition);
}

void GUIButtonStateSwitcher::OnCreate() {
  // The offset is doubled in place, so a second run would double it again.
  if (GlyxSystem::IsRetina()) pressedOffset *= 2;
}

void GUIButtonStateSwitcher::OnEnable() {
  if (auto* item = GetComponent<GlyxUIItem>()) {
    item->OnDown.Subscribe(this, &GUIButtonStateSwitcher::Press);
    item->OnRelease.Subscribe(this, &GUIButtonStateSwitcher::Release);
  }
  ShowSprite(normalSpriteName);
  // Release puts the content back at this height, so it is taken while the button is up.
  if (contentRoot) initialY = contentRoot->LocalPosition().y;
}

void GUIButtonStateSwitcher::OnDisable() {
  if (auto* item = GetComponent<GlyxUIItem>()) {
    item->OnDown.UnsubscribeAll(this);
    item->OnRelease.UnsubscribeAll(this);
  }
  // With the subscriptions gone no release event can arrive, so a button that is disabled while
  // held is put back here.
  Release();
}

void GUIButtonStateSwitcher::OnUpdate() {
  // The clock stops at blinkSpeed and waits there while the button is held, so a swap that fell
  // due during a press comes on the first update after the release.
  if (currentBlinkTime < blinkSpeed) {
    currentBlinkTime += Time::Delta();
  } else if (currentState == ButtonState::Released && !blinkSpriteName.empty() && buttonSprite) {
    const bool isNormal = buttonSprite->CurrentSprite().name == normalSpriteName;
    ShowSprite(isNormal ? blinkSpriteName : normalSpriteName);
    currentBlinkTime = 0;
  }
}

// With a sliced background and an offset of -8, the background gets 8 shorter and moves down by 4,
// and the content moves down by 4 + 2 = 6. Floor keeps these shifts whole: for -6 they are -3 and
// -3 - 2 = -5. Without a sliced background the content moves by the full offset.
void GUIButtonStateSwitcher::Press() {
  ShowSprite(pressedSpriteName);
  currentState = ButtonState::Pressed;
  float contentOffset = pressedOffset;
  if (GlyxSlicedSprite* sliced = SlicedBackground()) {
    initialDimensions = sliced->Dimensions();
    sliced->SetDimensions(initialDimensions + Vec2(0, pressedOffset));
    Raise(sliced->Object(), std::floor(pressedOffset / 2));
    contentOffset = std::floor(pressedOffset / 2) + std::floor(pressedOffset / 4);
  }
  if (contentRoot) Raise(*contentRoot, contentOffset);
}

void GUIButtonStateSwitcher::Release() {
  // A second release does nothing, and the code below does not restore a size before Press has
  // recorded one.
  if (std::exchange(currentState, ButtonState::Released) == ButtonState::Released) return;
  ShowSprite(normalSpriteName);
  if (contentRoot) Raise(*contentRoot, initialY - contentRoot->LocalPosition().y);
  if (GlyxSlicedSprite* sliced = SlicedBackground()) {
    sliced->SetDimensions(initialDimensions);
    sliced->Object().SetLocalPosition(initialLocalPosition);
  }
}

void GUIButtonStateSwitcher::RepositionForCell(const LayoutCellInfo&) {
  if (const GlyxSlicedSprite* sliced = SlicedBackground()) initialDimensions = sliced->Dimensions();
}

void GUIButtonStateSwitcher::ShowSprite(const std::string& name) {
  if (buttonSprite && !name.empty()) buttonSprite->SetSprite(name);
}

// Null for another kind of sprite; Press and Release then leave its size and position alone.
GlyxSlicedSprite* GUIButtonStateSwitcher::SlicedBackground() const {
  return dynamic_cast<GlyxSlicedSprite*>(buttonSprite.Get());
}

void UIButtonScaler::Describe(Fields<UIButtonScaler>& fields) {
  fields.Add("myItem", &UIButtonScaler::myItem);
  fields.Add("downDuration", &UIButtonScaler::downDuration);
  fields.Add("upDuration", &UIButtonScaler::upDuration);
  fields.Add("downScale", &UIButtonScaler::downScale);
  fields.Add("upScale", &UIButtonScaler::upScale);
  fields.Add("cachedUpScaleOnAwake", &UIButtonScaler::cachedUpScaleOnAwake);
  fields.Add("downMethod", &UIButtonScaler::downMethod);
  fields.Add("useDownCurve", &UIButtonScaler::useDownCurve);
  fields.Add("downCurve", &UIButtonScaler::downCurve);
  fields.Add("upMethod", &UIButtonScaler::upMethod);
  fields.Add("useUpCurve", &UIButtonScaler::useUpCurve);
  fields.Add("upCurve", &UIButtonScaler::upCurve);
  fields.Add("useOnReleaseInsteadOfOnUp", &UIButtonScaler::useOnReleaseInsteadOfOnUp);
  fields.Add("isIgnoringTimeScale", &UIButtonScaler::isIgnoringTimeScale);
  fields.Add("isScaleBoxCollider", &UIButtonScaler::isScaleBoxCollider);
}

void UIButtonScaler::OnCreate() {
  if (!myItem) myItem = GetComponent<GlyxUIItem>();
  if (!cachedUpScaleOnAwake) return;
  // Init comes before the read below, so a scale that it sets is the one kept as upScale.
  if (auto* setter = GetComponent<SizeSetter>()) setter->Init();
  upScale = LocalScale();
}

// The flag must not change while the component is enabled, or OnDisable would unsubscribe from the
// other event.
Event<GlyxUIItem&>& UIButtonScaler::UpEvent() const {
  return useOnReleaseInsteadOfOnUp ? myItem->OnRelease : myItem->OnUp;
}

void UIButtonScaler::OnEnable() {
  if (!myItem) return;
  myItem->OnDown.Subscribe(this, &UIButtonScaler::ButtonDown);
  UpEvent().Subscribe(this, &UIButtonScaler::ButtonUp);
  SetLocalScale(upScale);
}

void UIButtonScaler::OnDisable() {
  if (!myItem) return;
  myItem->OnDown.UnsubscribeAll(this);
  UpEvent().UnsubscribeAll(this);
}

void UIButtonScaler::ButtonDown() {
  StopAllRoutines();
  StartRoutine(Animate(downScale, downDuration, downMethod, useDownCurve ? &downCurve : nullptr));
}

void UIButtonScaler::ButtonUp() {
  StopAllRoutines();
  StartRoutine(Animate(upScale, upDuration, upMethod, useUpCurve ? &upCurve : nullptr));
}

// The eased value is fed to the curve, if there is one, and the lerp is unclamped, so a curve can
// overshoot the target. A duration of 0 skips the loop and sets the target at once.
Routine UIButtonScaler::Animate(Vec3 toScale, float duration, Tweener::Method method,
                                const Curve* curve) {
  const Vec3 fromScale = LocalScale();
  for (float elapsed = 0; elapsed < duration;) {
    const float eased = Tweener::Ease(method, /*steeperCurves=*/true, elapsed / duration);
    SetLocalScale(
        LerpUnclamped(fromScale, toScale, curve != nullptr ? curve->Evaluate(eased) : eased));
    co_await NextFrame();
    elapsed += isIgnoringTimeScale ? Time::UnscaledDelta() : Time::Delta();
  }
  SetLocalScale(toScale);
}

void UIButtonScaler::SetLocalScale(Vec3 scale) {
  Object().SetLocalScale(scale);
  auto* collider = GetComponent<BoxCollider>();
  if (isScaleBoxCollider || collider == nullptr) return;
  if (!colliderOriginSize)
    colliderOriginSize = collider->Size() * (GlyxSystem::IsRetina() ? 2.0f : 1.0f);
  // Dividing by the scale cancels it out: a base of 90 at scale 0.9 gives a size of 100, which
  // covers 90 again. The x scale serves for the whole box.
  collider->SetSize(*colliderOriginSize / (scale.x != 0 ? std::abs(scale.x) : 1));
}

}  // namespace holdout
