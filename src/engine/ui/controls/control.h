#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace holdout {

/// A widget that is pressed. It squashes under the finger and greys out while it cannot be used;
/// both only in the picture, so its object is free to be animated.
class Control : public Widget,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerEnterHandler,
                public IPointerExitHandler {
 public:
  static void Describe(Fields<Control>& fields);

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool IsPressed() const { return presses > 0; }

  void Influence(WidgetState& state) const override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnPointerEnter(const PointerData& pointer) override;
  void OnPointerExit(const PointerData& pointer) override;

 protected:
  void OnDisable() override;

 private:
  /// How many units larger than at rest it looks now.
  float Swelling() const;
  void StartSwelling();

  bool interactable = true;
  bool squash = true;

  int presses = 0;
  bool hovered = false;
  float swellingFrom = 0;
  float swellingTo = 0;
  float swellingStart = 0;  ///< Unscaled time.
};

}  // namespace holdout
