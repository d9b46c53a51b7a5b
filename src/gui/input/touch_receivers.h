#pragma once

#include <optional>

#include "core/behaviour/base_behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace holdout {

class InputControllerElement;
class StickBase;

/// A rectangle that follows one pointer at a time, for the `InputControllerElement` beside it.
class TouchReceiver : public BaseBehaviour,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerData& pointer) final;
  void OnDrag(const PointerData& pointer) final;
  void OnPointerUp(const PointerData& pointer) final;

 protected:
  virtual void Press(const PointerData& pointer) = 0;
  virtual void Move(const PointerData& pointer) = 0;
  virtual void Release(const PointerData& pointer) = 0;

  InputControllerElement& Element() const;

 private:
  void OnDisable() override { trackedPointer.reset(); }

  std::optional<int> trackedPointer;
};

/// Reports the place on the ground that is under the pointer.
class AreaController final : public TouchReceiver {
 private:
  void Press(const PointerData& pointer) override;
  void Move(const PointerData& pointer) override;
  void Release(const PointerData& pointer) override;
};

/// Holds a stick in its middle.
class InputStickController : public TouchReceiver {
 public:
  static void Describe(Fields<InputStickController>& fields);

  /// Made on first use.
  StickBase& Stick();

 protected:
  void OnCreate() override { Stick(); }
  void Press(const PointerData& pointer) override;
  void Move(const PointerData& pointer) override;
  void Release(const PointerData& pointer) override;

 private:
  Ref<StickBase> stickPrefab;

  Ref<StickBase> stick;
};

/// Holds a stick that jumps under the finger, and goes back to its place on release.
class InputAutoStickController final : public InputStickController {
 public:
  static void Describe(Fields<InputAutoStickController>& fields);

 private:
  void OnCreate() override;
  void OnEnable() override { PlaceStick(*test, Vec2(0)); }
  void Press(const PointerData& pointer) override;
  void Release(const PointerData& pointer) override;
  void PlaceStick(SceneObject& parent, Vec2 position);

  Ref<SceneObject> test;  ///< Where the stick rests.
};

}  // namespace holdout
