/*
 * Turns a pointer's place along a track into a value, and the value into anchors or an image's
 * fill amount. Every change goes through `SetValueWithoutNotify`, which rounds, clamps and
 * redraws; `SetValue` adds the events if the result differs.
 */
#include "engine/ui/controls/slider.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace holdout {

void Slider::Describe(Fields<Slider>& fields) {
  fields.Add("value", &Slider::value);
  fields.Add("minValue", &Slider::minValue);
  fields.Add("maxValue", &Slider::maxValue);
  fields.Add("wholeNumbers", &Slider::wholeNumbers);
  fields.Add("interactable", &Slider::interactable);
  fields.Add("fill", &Slider::fill);
  fields.Add("handle", &Slider::handle);
  fields.Add("onChanged", &Slider::onChanged);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value == before) return;
  onChanged.Invoke();
  OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // NaN would pass through the clamp and, being unequal to itself, count as a change each time.
  if (std::isnan(newValue)) newValue = minValue;
  value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  // Redraws even if the value stays, since its share of the range may have changed.
  SetValue(value);
}

void Slider::OnDrag(const PointerData& pointer) {
  const RectTransform* moving = handle ? handle : fill;
  const RectTransform* track = moving != nullptr ? moving->Parent() : nullptr;
  if (track == nullptr) track = &GetRectTransform();
  const Rect rect = track->GetRect();
  // On a track from -100 to 100 a pointer at 50 gives 0.75, which is 7.5 in a range from 0 to 10,
  // or 8 with whole numbers.
  const float along = InverseLerp(rect.x, rect.Max().x, track->ScreenToLocal(pointer.position).x);
  SetValue(Lerp(minValue, maxValue, along));
}

void Slider::OnCreate() {
  Widget::OnCreate();
  SetValueWithoutNotify(value);
}

void Slider::ShowValue() {
  const float along = NormalizedValue();
  // Equal left and right anchors move the handle without stretching it.
  if (handle) handle->SetAnchors({along, handle->AnchorMin().y}, {along, handle->AnchorMax().y});
  if (!fill) return;
  Image* image = fill->GetComponent<Image>();
  if (image != nullptr && image->GetFill() != Image::Fill::None) {
    image->SetFillAmount(along);
  } else {
    fill->SetAnchors({0, fill->AnchorMin().y}, {along, fill->AnchorMax().y});
  }
}

}  // namespace holdout
