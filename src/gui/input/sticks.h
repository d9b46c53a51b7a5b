#pragma once

#include <optional>

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"

namespace holdout {

class Image;
class InputControllerElement;
struct PointerData;

/// A ring with a knob, which turns a pointer's place into a deflection. Its holder hands it the
/// pointers.
class StickBase : public BaseBehaviour {
 public:
  static void Describe(Fields<StickBase>& fields);

  virtual void Initialize(InputControllerElement& element);
  virtual void OnPointerDown(const PointerData& pointer);
  virtual void OnPointerUp(const PointerData& pointer);
  virtual void OnDrag(const PointerData& pointer);
  /// Shows or hides ring and knob; the stick works either way.
  virtual void SetImagesEnabled(bool enabled);

 protected:
  /// The sample for a deflection within the unit disc.
  virtual Vec3 Deflect(Vec2 deflection) = 0;

  /// How far the knob can go from the middle.
  float Reach();
  SceneObject& Knob() const;

 private:
  Vec3 DeflectTo(const PointerData& pointer);

  Ref<Image> backgroundImage;
  Ref<Image> stickImage;

  Ref<InputControllerElement> inputControllerElement;
  std::optional<float> reach;
};

/// A stick for the ground plane, whose knob follows the finger and eases back.
class StickDynamic final : public StickBase {
 public:
  static void Describe(Fields<StickDynamic>& fields);

  void OnPointerUp(const PointerData& pointer) override;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  Vec3 Deflect(Vec2 deflection) override;

  Curve stickMovingCurve;
  float stickMovingDuration = 1;  ///< Seconds.

  Vec2 controllerOffset{0};
  float currentDeltaTime = 0;  ///< Since the offset last changed.
};

/// A pad for the plane of the screen, whose knob never moves.
class StickStatic final : public StickBase {
 private:
  Vec3 Deflect(Vec2 deflection) override { return {deflection, 0}; }
};

}  // namespace holdout
