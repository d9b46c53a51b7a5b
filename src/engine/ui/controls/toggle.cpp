/*
 * Holds a flag and shows one of two optional objects for it; clicks and `SetOn` notify only on a
 * change, after the objects are switched.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/content/fields.h"

namespace holdout {

void Toggle::Describe(Fields<Toggle>& fields) {
  Control::Describe(fields);
  fields.Add("isOn", &Toggle::isOn);
  fields.Add("whenOn", &Toggle::whenOn);
  fields.Add("whenOff", &Toggle::whenOff);
  fields.Add("onChanged", &Toggle::onChanged);
}

void Toggle::SetOn(bool value) {
  if (isOn == value) return;
  SetOnWithoutNotify(value);
  onChanged.InvokeWith(value);
  OnValueChanged(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
  isOn = value;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerData&) {
  if (IsInteractable()) SetOn(!isOn);
}

void Toggle::OnCreate() {
  Control::OnCreate();
  // Brings both objects into line with the initial flag, which `SetOn` would skip as unchanged.
  SetOnWithoutNotify(isOn);
}

}  // namespace holdout
