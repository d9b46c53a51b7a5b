#pragma once

#include "engine/content/handler_link.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace holdout {

/// Shows a value as a bar that grows to the right. While it is interactable it can be dragged;
/// otherwise it is a progress bar, and pointers pass through it.
class Slider final : public Widget, public IPointerDownHandler, public IDragHandler {
 public:
  static void Describe(Fields<Slider>& fields);

  /// Also raised by `SetValue`.
  Event<float> OnValueChanged;

  float Value() const { return value; }
  /// Clamped to the range, which is 0 to 1 unless set.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool enable) { interactable = enable; }
  /// May be null.
  RectTransform* FillRect() const { return fill; }

  bool WantsPointers() const override { return interactable; }
  void OnPointerDown(const PointerData& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerData& pointer) override;

 private:
  void OnCreate() override;
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  /// Both travel across their parent. A fill whose image has a fill of its own keeps its size.
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  HandlerLink onChanged;
};

}  // namespace holdout
