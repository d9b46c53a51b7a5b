/*
 * Moves a child by its anchored position, within limits that `Range` works out afresh from the
 * current rectangles. A drag sets the position directly while `OnLateUpdate` measures its speed;
 * after the release the same method lets the content glide on with that speed and pulls it back
 * from beyond an end. Every move passes through `MoveContent`, which holds the axes that do not
 * scroll and raises `OnScrolled` only for a real change.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

constexpr float kUnitsPerNotch = 110;
/// Rates per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 35;
constexpr float kSpringBack = 14;
constexpr float kVelocityTracking = 20;
/// How much of a drag beyond the end the content follows.
constexpr float kGive = 0.3f;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.1f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Add("content", &ScrollView::content).Required();
  fields.Add("horizontal", &ScrollView::horizontal);
  fields.Add("vertical", &ScrollView::vertical);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  const Vec2 position = content->AnchoredPosition();
  return {InverseLerp(range.Max().x, range.x, position.x),
          1 - InverseLerp(range.y, range.Max().y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
  const Rect range = Range();
  StopMovement();
  // The highest position shows the bottom, hence the subtraction: in a range from 0 to 200, a
  // value of 0.25 gives 150.
  MoveContent(Clamped(range.Max() - range.Size() * value));
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
  // The first pointer keeps the drag until it ends; others are ignored.
  if (draggedBy) return;
  draggedBy = pointer.id;
  lastPosition = content->AnchoredPosition();
  const Vec2 resting = Clamped(lastPosition);
  // Dividing by `kGive` undoes the damping in `OnDrag`. Content caught 30 units beyond its end
  // counts as pulled by 100, which `OnDrag` turns into 30 again, so it does not jump. Taking off
  // `delta` measures from where the pointer was before this move.
  grip = resting + (lastPosition - resting) / kGive -
         GetRectTransform().ScreenToLocal(pointer.position - pointer.delta);
  StopMovement();
}

void ScrollView::OnDrag(const PointerData& pointer) {
  if (draggedBy != pointer.id) return;
  const Vec2 wanted = GetRectTransform().ScreenToLocal(pointer.position) + grip;
  MoveContent(Lerp(Clamped(wanted), wanted, kGive));
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
  if (draggedBy == pointer.id) draggedBy.reset();
}

void ScrollView::OnScroll(Vec2 notches) {
  // If only the horizontal axis scrolls, an ordinary wheel moves the content along it.
  const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0);
  StopMovement();
  MoveContent(Clamped(content->AnchoredPosition() + step * kUnitsPerNotch));
}

void ScrollView::OnLateUpdate() {
  const float elapsed = Time::UnscaledDelta();
  // The speed below is a distance divided by this time.
  if (elapsed <= 0) return;
  Vec2 position = content->AnchoredPosition();
  if (draggedBy) {
    // Blending over several frames keeps one uneven frame from deciding the speed of the fling.
    velocity = Lerp(velocity, (position - lastPosition) / elapsed, elapsed * kVelocityTracking);
    lastPosition = position;
    return;
  }

  position += velocity * elapsed;
  const Vec2 resting = Clamped(position);
  for (int axis = 0; axis < 2; ++axis) {
    const float beyond = position[axis] - resting[axis];
    const bool isBeyond = std::abs(beyond) > kRestingDistance;
    position[axis] = resting[axis] + (isBeyond ? beyond * std::exp(-kSpringBack * elapsed) : 0);
    // Exponential decay makes the loss independent of the frame rate: within the ends about 5% of
    // the speed is left after a second.
    velocity[axis] *= std::exp(-(isBeyond ? kFrictionBeyondEnd : kFriction) * elapsed);
  }
  if (Length(velocity) < kRestingSpeed) StopMovement();
  MoveContent(position);
}

void ScrollView::OnDisable() {
  // A drag left over from before would make `OnBeginDrag` turn away later pointers.
  draggedBy.reset();
  StopMovement();
}

Rect ScrollView::Range() const {
  const Rect view = GetRectTransform().GetRect();
  const Rect own = content->GetRect();
  const Vec2 anchorPoint = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
  // Content smaller than the view rests against the side that its pivot is on.
  const Vec2 spare = glm::max(view.Size() - own.Size(), Vec2(0));
  // At the highest position the bottom left corners meet, if the content is larger. The lowest is
  // less by the overflow: a content of 300 in a view of 100 can travel 200.
  const Vec2 highest = view.Min() + spare * content->Pivot() - own.Min() - anchorPoint;
  return Rect::FromCorners(highest - glm::max(own.Size() - view.Size(), Vec2(0)), highest);
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect range = Range();
  return glm::clamp(position, range.Min(), range.Max());
}

void ScrollView::MoveContent(Vec2 position) {
  const Vec2 current = content->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (Distance(position, current) < 0.001f) return;
  content->SetAnchoredPosition(position);
  OnScrolled();
}

}  // namespace holdout
