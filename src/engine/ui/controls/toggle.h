#pragma once

#include "engine/content/handler_link.h"
#include "engine/scene/event.h"
#include "engine/ui/controls/control.h"

namespace holdout {

/// A switch that each click turns over.
class Toggle final : public Control, public IPointerClickHandler {
 public:
  static void Describe(Fields<Toggle>& fields);

  /// Also raised by `SetOn`. The handler `onChanged` gets 1 or 0.
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn; }
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);

  void OnPointerClick(const PointerData& pointer) override;

 private:
  void OnCreate() override;

  bool isOn = false;
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
  HandlerLink onChanged;
};

}  // namespace holdout
