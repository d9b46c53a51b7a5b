/*
 * Lets the player pick a control scheme, by two plain buttons or by one sliding switch. Both write
 * to the same settings that InputHUDElement watches. The switch stores the choice at once, and
 * OnUpdate then only animates the button.
 */
#include "gui/input/scheme_switches.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progression/save/save_manager.h"

namespace holdout {

namespace {

SettingsData& Settings() { return SaveManager::Instance().GetData().GetSettingsData(); }

}  // namespace

void InputTypeHUDElement::Describe(Fields<InputTypeHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Handler("ChooseSingleStick", &InputTypeHUDElement::ChooseSingleStick);
  fields.Handler("ChooseDoubleStick", &InputTypeHUDElement::ChooseDoubleStick);
}

void InputTypeHUDElement::ChooseSingleStick() {
  Settings().SetInputType(InputControllerType::SingleStick);
}

void InputTypeHUDElement::ChooseDoubleStick() {
  Settings().SetInputType(InputControllerType::DoubleStick);
}

void SticksSwithcHUDElement::Describe(Fields<SticksSwithcHUDElement>& fields) {
  using Self = SticksSwithcHUDElement;
  BaseHUDElement::Describe(fields);
  fields.Add("switchButton", &Self::switchButton).Required();
  fields.Add("label", &Self::label).Required();
  fields.Add("singleStickLabel", &Self::singleStickLabel);
  fields.Add("doubleStickLabel", &Self::doubleStickLabel);
  fields.Add("singleStickButtonOffset", &Self::singleStickButtonOffset);
  fields.Add("doubleStickButtonOffset", &Self::doubleStickButtonOffset);
  fields.Add("switchTime", &Self::switchTime);
  fields.Handler("OnSwitchButtonClick", &Self::OnSwitchButtonClick);
}

void SticksSwithcHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  // Any other scheme, the keyboard too, is shown as the two-stick side.
  isSingleStick = Settings().InputType() == InputControllerType::SingleStick;
  label->SetText(Caption());
  switchButton->SetAnchoredPosition(RestingOffset());
  // Marks the slide as finished, so OnUpdate leaves the button at rest.
  currentTime = switchTime;
}

void SticksSwithcHUDElement::OnSwitchButtonClick() {
  using enum InputControllerType;
  // Must flip first: RestingOffset and Caption below then answer for the new side.
  isSingleStick = !isSingleStick;
  currentTime = 0;
  // The offset is measured from where the button is now, so a click in the middle of a slide turns
  // it round without a jump.
  SetValues(isSingleStick ? SingleStick : DoubleAutoSticks,
            switchButton->AnchoredPosition() - RestingOffset(), Caption());
}

void SticksSwithcHUDElement::SetValues(InputControllerType scheme, Vec2 offset,
                                       const std::string& text) {
  Settings().SetInputType(scheme);
  targetOffset = -offset;
  label->SetText(text);
}

void SticksSwithcHUDElement::OnUpdate() {
  if (currentTime >= switchTime) return;
  currentTime += CustomDeltaTime();
  const float wayLeft = 1 - Clamp01(currentTime / switchTime);
  // With rests at x = -50 and 50, a click on the left passes -100, so targetOffset is 100. The
  // button starts at 50 - 100 = -50, is at 0 halfway and ends at 50. The frame that passes
  // switchTime still gets here, with wayLeft 0, and lands it exactly.
  switchButton->SetAnchoredPosition(RestingOffset() - targetOffset * wayLeft);
}

Vec2 SticksSwithcHUDElement::RestingOffset() const {
  return isSingleStick ? singleStickButtonOffset : doubleStickButtonOffset;
}

}  // namespace holdout
