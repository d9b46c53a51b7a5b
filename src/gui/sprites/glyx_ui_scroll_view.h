/*
 * Holds the state of a scroll view that moves one container of content along one axis. Callers
 * read or set the offset, ask for an item with ScrollTo, or halt everything with Stop, and they
 * learn of changes through the three events. The private steps cover a finger's drag, the glide,
 * the return from beyond the ends and the snap to an item. These steps share the flags and values
 * at the end of the class.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

class GlyxUIItem;

enum class ScrollDirection { Horizontal = 0, Vertical = 1, ByZ = 2 };

/// Scrolls sprite-layer content under a finger: it follows, resists beyond its ends, glides on,
/// springs back, and can bring one of its items to rest at the origin.
class GlyxUIScrollView final : public Component {
 public:
  static void Describe(Fields<GlyxUIScrollView>& fields);

  Event<> OnContentPositionChange;
  /// Each gives the item, if there is one.
  Event<SceneObject*> OnStartSnap;
  Event<SceneObject*> OnFinishedSnap;

  ScrollDirection Axis() const { return scrollDirection; }
  bool IsInverse() const { return isInverse; }
  float ContentLength() const { return contentLength; }
  // Dereferences the reference without a check, so a container must be set before this is called.
  SceneObject& ContentContainer() const { return *contentContainer; }
  float ContentOffsetValue() const;
  void SetContentOffsetValue(float value);
  void ResetContentPosition() { SetContentOffsetValue(0); }
  // Raises the event alone; the content is not moved.
  void ContentPositionChangedManually() { OnContentPositionChange(); }
  bool BackgroundBtnEnabled() const { return backgroundBtn; }
  void SetBackgroundBtnEnabled(bool value);

  /// The higher the velocity, the longer it takes.
  void ScrollTo(SceneObject& item, float velocity);
  // Leaves the content where it is and raises no snap event. The velocities and snapItem keep
  // their last values, so a value left in them is no sign that something still moves.
  void Stop() { isInProgress = isDown = isSnap = false; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Down();
  void Up();
  void OverUpdate();

  void Drag();
  void TrackSwipe();
  void StepSnap();
  void Glide();
  void SpringBack(float offset);
  void StartSnap(float speed);
  float CalculateDestinationValue(float velocity) const;
  /// The speed a frame later; 0 once the glide is over.
  float Slowed(float speed, bool outside) const;
  SceneObject* GetChildForSnap(float destination) const;

  // Horizontal gives 0, while Vertical and ByZ both give 1. Code that has to tell those two apart
  // must look at scrollDirection.
  int AxisZ() const { return scrollDirection == ScrollDirection::Horizontal ? 0 : 1; }
  float WithinLimits(float offset) const;
  // The comparison is exact, so WithinLimits must hand back an offset inside the limits unchanged,
  // without any rounding.
  bool OutsideLimits(float offset) const { return WithinLimits(offset) != offset; }
  float TouchTravel() const;
  float TouchWorldValue() const;
  static float SwipeThreshold();

  bool isInverse = false;
  bool isMapScroll = false;
  float speedCoof = 0;
  float contentLength = 1;
  float leftLimitFactor = 1;
  float rightLimitFactor = 1;
  Ref<SceneObject> contentContainer;
  Ref<GlyxUIItem> backgroundBtn;
  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  bool momentum = true;
  bool snap = false;
  bool snapFirstLast = false;
  int pageSize = -1;
  float scrollSpeed = 40;
  float smoothTime = 0.1f;
  bool limitedMaxVelocity = false;
  float maxVelocity = 50;
  float SWIPE_THRESHOLD = 0.02f;
  float INPUT_CHANGE_APPLY_FACTOR = 0.5f;
  float SWIPE_VELOCITY_FACTOR = 1;
  float TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS = 5;
  float TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS = 30;
  float VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS = 1;
  float VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS = 1;
  float VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS = 5;

  bool isDown = false;
  bool resetChild = false;
  bool isInProgress = false;
  bool isSnap = false;
  float swipeVelocity = 0;
  float snapToLimitsVelocity = 0;
  float startTouchValue = 0;
  float previousTouchWorldValue = 0;
  float cachedTouchWorldValue = 0;
  float beginContentOffsetValue = 0;
  float downOffsetValue = 0;
  float fromSnapValue = 0;
  float toSnapValue = 0;
  float startSnapVelocity = 0;
  float currentSnapVelocity = 0;
  Ref<SceneObject> snapItem;
};

}  // namespace holdout
