#pragma once

#include "engine/math/math.h"

namespace holdout {

/// A finger or the mouse, as a widget sees it. Positions are pixels from the bottom left; see
/// `RectTransform::ScreenToLocal`.
struct PointerData {
  /// The same from down to up; 0 or more for a finger, below 0 for the mouse.
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last call about this pointer.
  Vec2 pressPosition{0};
};

/// A component with any of the interfaces below makes its object's rectangle catch pointers; it
/// needs no image. Each call goes to the nearest object, at or above the one that was hit, with an
/// enabled component of that interface.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  /// False lets pointers through, as if it were no handler.
  virtual bool WantsPointers() const { return true; }
};

class IPointerDownHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerData& pointer) = 0;
};

/// Told when a pointer that went down on it lets go, wherever that is and even if the object has
/// been deactivated since; or when a scroll view above it takes the pointer over.
class IPointerUpHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerUp(const PointerData& pointer) = 0;
};

/// Told after the up, when the pointer went down and came up on it.
class IPointerClickHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerClick(const PointerData& pointer) = 0;
};

/// Follows a pointer that went down on it: a finger when it moves, the mouse in every frame.
class IDragHandler : public virtual IPointerHandler {
 public:
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData& pointer) = 0;
  virtual void OnEndDrag(const PointerData&) {}
};

/// Enter and exit go to the object under the pointer and to every object above it.
class IPointerEnterHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerEnter(const PointerData& pointer) = 0;
};

class IPointerExitHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerExit(const PointerData& pointer) = 0;
};

class IScrollHandler : public virtual IPointerHandler {
 public:
  /// Wheel notches; y is positive away from the user.
  virtual void OnScroll(Vec2 notches) = 0;
};

}  // namespace holdout
