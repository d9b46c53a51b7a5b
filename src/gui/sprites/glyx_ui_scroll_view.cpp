/*
 * Scrolls a container along one axis. While the finger is down the content follows it; on release
 * it glides on, springs back from beyond its limits, or snaps to a child. Down and Up switch
 * between these states through isDown, isSnap and isInProgress, and OverUpdate carries out one of
 * them per frame, after the manager has passed on the touches. Speeds are measured in
 * TouchWorldValue's units per frame, and Slowed brings them to exactly 0, which the other methods
 * take as the end of a movement.
 */
#include "gui/sprites/glyx_ui_scroll_view.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "gui/sprites/glyx_ui_manager.h"

namespace holdout {
namespace {

constexpr float kTapShareOfScreen = 0.05f;
/// With no time passing, or no slowing, a projected glide would never end.
constexpr int kMaxProjectedFrames = 10000;

}  // namespace

void GlyxUIScrollView::Describe(Fields<GlyxUIScrollView>& fields) {
  using View = GlyxUIScrollView;
  fields.Add("contentContainer", &View::contentContainer).Required();
  fields.Add("isInverse", &View::isInverse);
  fields.Add("isMapScroll", &View::isMapScroll);
  fields.Add("speedCoof", &View::speedCoof);
  fields.Add("contentLength", &View::contentLength);
  fields.Add("leftLimitFactor", &View::leftLimitFactor);
  fields.Add("rightLimitFactor", &View::rightLimitFactor);
  fields.Add("backgroundBtn", &View::backgroundBtn);
  fields.Add("scrollDirection", &View::scrollDirection);
  fields.Add("momentum", &View::momentum);
  fields.Add("snap", &View::snap);
  fields.Add("snapFirstLast", &View::snapFirstLast);
  fields.Add("pageSize", &View::pageSize);
  fields.Add("scrollSpeed", &View::scrollSpeed);
  fields.Add("smoothTime", &View::smoothTime);
  fields.Add("limitedMaxVelocity", &View::limitedMaxVelocity);
  fields.Add("maxVelocity", &View::maxVelocity);
  fields.Add("SWIPE_THRESHOLD", &View::SWIPE_THRESHOLD);
  fields.Add("INPUT_CHANGE_APPLY_FACTOR", &View::INPUT_CHANGE_APPLY_FACTOR);
  fields.Add("SWIPE_VELOCITY_FACTOR", &View::SWIPE_VELOCITY_FACTOR);
  fields.Add("TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS",
             &View::TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS);
  fields.Add("TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS",
             &View::TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS);
  fields.Add("VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS",
             &View::VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS);
  fields.Add("VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS",
             &View::VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS);
  fields.Add("VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS",
             &View::VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS);
}

void GlyxUIScrollView::OnEnable() {
  if (backgroundBtn) {
    backgroundBtn->OnDown.Subscribe(this, &GlyxUIScrollView::Down);
    backgroundBtn->OnUp.Subscribe(this, &GlyxUIScrollView::Up);
  }
  if (auto* manager = GlyxUIManager::InstanceIfExist()) {
    manager->OnInputUpdate.Subscribe(this, &GlyxUIScrollView::OverUpdate);
  }
}

void GlyxUIScrollView::OnDisable() {
  if (backgroundBtn) {
    backgroundBtn->OnDown.UnsubscribeAll(this);
    backgroundBtn->OnUp.UnsubscribeAll(this);
  }
  if (auto* manager = GlyxUIManager::InstanceIfExist()) manager->OnInputUpdate.UnsubscribeAll(this);
  Stop();
  swipeVelocity = snapToLimitsVelocity = 0;
}

// Getter and setter both mirror the value for isInverse, so the rest of the scrolling can work
// with offsets alone.
float GlyxUIScrollView::ContentOffsetValue() const {
  const float position = contentContainer->LocalPosition()[static_cast<int>(scrollDirection)];
  return isInverse ? -position : position;
}

void GlyxUIScrollView::SetContentOffsetValue(float value) {
  Vec3 position = contentContainer->LocalPosition();
  position[static_cast<int>(scrollDirection)] = isInverse ? -value : value;
  contentContainer->SetLocalPosition(position);
  OnContentPositionChange();
}

void GlyxUIScrollView::SetBackgroundBtnEnabled(bool value) {
  if (!backgroundBtn) return;
  backgroundBtn->SetEnabled(value);
  // An enabled collider would go on stopping the touch ray before it reached what lies behind.
  if (auto* collider = backgroundBtn->GetComponent<Collider>()) collider->SetEnabled(value);
}

// With a content length of 500, offsets run from -500 to 0 along axis 0 and from 0 to 500
// otherwise.
float GlyxUIScrollView::WithinLimits(float offset) const {
  return AxisZ() == 0 ? Clamp(offset, -contentLength, 0) : Clamp(offset, 0, contentLength);
}

// The longest travel that still counts as a tap: on a screen of 1080 by 1920, 54 pixels.
float GlyxUIScrollView::SwipeThreshold() {
  return static_cast<float>(std::min(Screen::Width(), Screen::Height())) * kTapShareOfScreen;
}

float GlyxUIScrollView::TouchTravel() const {
  return backgroundBtn->TouchPosition()[AxisZ()] - startTouchValue;
}

float GlyxUIScrollView::TouchWorldValue() const {
  const Camera& camera = GlyxUIManager::Instance().UICamera();
  // The point must lie as far from the camera as the button does to land on its plane. The result
  // is in this object's local space, unlike TouchTravel, which stays in screen units.
  const float depth = backgroundBtn->Position().z - camera.Position().z;
  const Vec3 world = camera.ScreenToWorldPoint({backgroundBtn->TouchPosition(), depth});
  return Object().InverseTransformPoint(world)[AxisZ()];
}

void GlyxUIScrollView::Down() {
  // Content without length does not scroll: isDown stays false, and so Up does nothing either.
  if (contentLength <= 0) return;
  startTouchValue = backgroundBtn->TouchPosition()[AxisZ()];
  previousTouchWorldValue = cachedTouchWorldValue = TouchWorldValue();
  beginContentOffsetValue = downOffsetValue = ContentOffsetValue();
  // Touching the content stops a glide, a spring back or a snap that is under way.
  swipeVelocity = snapToLimitsVelocity = 0;
  isInProgress = isSnap = resetChild = false;
  isDown = true;
}

void GlyxUIScrollView::OverUpdate() {
  if (isDown) {
    Drag();
  } else if (isSnap) {
    StepSnap();
  } else if (isInProgress) {
    Glide();
  }
}

// The swipe is the way covered since the last frame. In a frame without movement the last step is
// used again, so that a finger lifted just then keeps its speed: for 10, 14, 14 the speed is 4
// both times.
void GlyxUIScrollView::TrackSwipe() {
  const float now = TouchWorldValue();
  const bool hasMoved = now != previousTouchWorldValue;
  swipeVelocity = now - (hasMoved ? previousTouchWorldValue : cachedTouchWorldValue);
  if (limitedMaxVelocity) swipeVelocity = Clamp(swipeVelocity, -maxVelocity, maxVelocity);
  if (hasMoved) cachedTouchWorldValue = previousTouchWorldValue;
  previousTouchWorldValue = now;
}

void GlyxUIScrollView::Drag() {
  if (momentum) TrackSwipe();
  // Past the length of a tap this is a scroll, so items in the content lose their press and will
  // not be clicked. The exchange makes it happen once per touch.
  if (std::abs(TouchTravel()) > SwipeThreshold() && !std::exchange(resetChild, true)) {
    GlyxUIManager::Instance().ClearPressesBelow(*backgroundBtn);
  }
  const float delta = TouchTravel() * (isMapScroll ? speedCoof : 1);
  if (!isInProgress) {
    if (std::abs(delta) <= SWIPE_THRESHOLD) return;
    isInProgress = true;
    // Takes out the travel that was spent reaching the threshold, or the content would jump: if
    // dragging starts at a delta of 12, a delta of 20 asks for a shift of 8.
    beginContentOffsetValue -= delta;
  }

  // Covers a share of the remaining way per frame; with a factor of 1 the content would stay right
  // under the finger.
  float offset =
      Lerp(ContentOffsetValue(), delta + beginContentOffsetValue, INPUT_CHANGE_APPLY_FACTOR);
  if (const float limit = WithinLimits(offset); limit != offset) {
    swipeVelocity = 0;
    // Pulls back part of the overshoot: 40 beyond a limit, a factor of 1 leaves 20 and a factor of
    // 2 leaves 30. With the speed at 0, releasing here leads straight to SpringBack.
    offset = Lerp(offset, limit, 0.5f / (offset < limit ? leftLimitFactor : rightLimitFactor));
  }
  SetContentOffsetValue(offset);
}

float GlyxUIScrollView::Slowed(float speed, bool outside) const {
  const float rate = outside ? TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS
                             : TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS;
  const float least = outside ? VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS
                              : VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS;
  // At a rate of 5 and a frame of 0.02 seconds, 100 becomes 90. The clamp makes a very long frame
  // stop the movement instead of reversing it.
  speed *= 1 - Clamp01(Time::UnscaledDelta() * rate);
  return std::abs(speed) < least ? 0 : speed;
}

void GlyxUIScrollView::StepSnap() {
  currentSnapVelocity = Slowed(currentSnapVelocity, false);
  // The share of the speed already lost is the share of the way already gone: from 100 down to 25,
  // the content is at 0.75 of it. This is why a snap must not start with a speed of 0.
  const float progress = 1 - currentSnapVelocity / startSnapVelocity;
  if (progress >= 1) {
    isSnap = isInProgress = false;
    swipeVelocity = 0;
    OnFinishedSnap(snapItem);
  }
  SetContentOffsetValue(Lerp(fromSnapValue, toSnapValue, progress));
}

void GlyxUIScrollView::Glide() {
  const float offset = ContentOffsetValue();
  // Outside the limits a remaining swipe runs out first, under its own slowing rate, before the
  // spring takes over.
  if (OutsideLimits(offset) && swipeVelocity == 0) return SpringBack(offset);
  const float moved = offset + swipeVelocity * Time::UnscaledDelta() * scrollSpeed;
  swipeVelocity = Slowed(swipeVelocity, OutsideLimits(offset));
  // Stops only if the content was inside the limits and stays there; otherwise the next frame
  // springs it back.
  if (swipeVelocity == 0 && !OutsideLimits(offset) && !OutsideLimits(moved)) isInProgress = false;
  SetContentOffsetValue(moved);
}

void GlyxUIScrollView::SpringBack(float offset) {
  const float limit = WithinLimits(offset);
  offset = SmoothDamp(offset, limit, snapToLimitsVelocity, smoothTime, Time::UnscaledDelta());
  // SmoothDamp slows down towards its target, so a low speed means that the limit is near, and the
  // content is put exactly on it.
  if (std::abs(snapToLimitsVelocity) < VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS) {
    snapToLimitsVelocity = 0;
    isInProgress = false;
    offset = limit;
    // In this setup Up announces a snap beyond the limits without starting one, so its end is
    // reported from here.
    if (snap && !snapFirstLast) OnFinishedSnap(snapItem);
  }
  SetContentOffsetValue(offset);
}

void GlyxUIScrollView::Up() {
  // There is nothing to end if Down refused the touch or ScrollTo has taken over since.
  if (!std::exchange(isDown, false)) return;
  // Set even for a tap, so that content left outside its limits is brought back by Glide.
  isInProgress = true;
  swipeVelocity *= SWIPE_VELOCITY_FACTOR;
  if (std::abs(TouchTravel()) <= SwipeThreshold()) {
    snapItem = GetChildForSnap(0);
    return OnFinishedSnap(nullptr);
  }
  if (!snap) return;

  const float destination = CalculateDestinationValue(swipeVelocity);
  const float beyond = std::abs(destination - WithinLimits(destination));
  // An item at 300 is in place at an offset of -300, hence the sign.
  snapItem = GetChildForSnap(-destination);
  if (snapItem && (beyond == 0 || snapFirstLast)) {
    // A destination beyond the limits gives its overshoot as the speed, one inside them the
    // swipe's speed, raised to at least 1 so that StepSnap can divide by it.
    StartSnap(beyond > 0 ? beyond : std::max(std::abs(swipeVelocity), 1.0f));
  }
  OnStartSnap(snapItem);
}

void GlyxUIScrollView::ScrollTo(SceneObject& item, float velocity) {
  snapItem = item;
  // The item's local position is used as its place in the container, so it has to be a direct
  // child of it. This also ends a drag in progress, as StartSnap clears isDown.
  StartSnap(std::max(std::abs(velocity), 1.0f));
  OnStartSnap(&item);
}

void GlyxUIScrollView::StartSnap(float speed) {
  startSnapVelocity = currentSnapVelocity = speed;
  fromSnapValue = ContentOffsetValue();
  toSnapValue = -snapItem->LocalPosition()[AxisZ()];
  swipeVelocity = snapToLimitsVelocity = 0;
  isInProgress = isDown = false;
  isSnap = true;
}

// Plays the glide ahead, taking the current frame's time for all frames to come. With a page size
// the projection ends at the first step further than a page from where the touch began, so a hard
// swipe that would run for 900 with pages of 200 turns about one page. A page size of 0 lets it
// run out.
float GlyxUIScrollView::CalculateDestinationValue(float velocity) const {
  const float stride = Time::UnscaledDelta() * scrollSpeed;
  float offset = ContentOffsetValue();
  for (int frame = 0; frame < kMaxProjectedFrames; ++frame) {
    const bool outside = OutsideLimits(offset);
    offset += velocity * stride;
    velocity = Slowed(velocity, outside);
    if (velocity == 0) break;
    const bool pastThePage =
        outside || std::abs(offset - downOffsetValue) > static_cast<float>(pageSize);
    if (pageSize > 0 && pastThePage) return offset - velocity * stride;
  }
  return offset;
}

SceneObject* GlyxUIScrollView::GetChildForSnap(float destination) const {
  std::vector<SceneObject*> items = contentContainer->Children();
  // Hidden children are no targets. Without any visible child the result is null, and Up then
  // starts no snap.
  std::erase_if(items, [](const SceneObject* item) { return !item->IsActiveSelf(); });
  if (items.empty()) return nullptr;
  return std::ranges::min(items, {}, [&](const SceneObject* item) {
    return std::abs(item->LocalPosition()[AxisZ()] - destination);
  });
}

}  // namespace holdout
