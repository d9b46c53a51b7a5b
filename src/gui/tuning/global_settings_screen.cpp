#include "gui/tuning/global_settings_screen.h"

#include <bit>
#include <cmath>

#include "core/settings/global_settings.h"
#include "engine/content/fields.h"
#include "engine/system/number_text.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

SettingsData& Settings() { return SaveManager::Instance().GetData().GetSettingsData(); }

// The schemes on offer are the bits from the second one up.
int OptionOf(InputControllerType type) { return std::countr_zero(static_cast<unsigned>(type)) - 1; }
InputControllerType SchemeOf(int option) { return static_cast<InputControllerType>(2 << option); }

void StoreIfNumber(const InputField& field, void (*store)(int)) {
  if (const std::optional<int> number = ParseInt(field.Text())) store(*number);
}

}  // namespace

void GlobalSettingsScreen::Describe(Fields<GlobalSettingsScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("inputFieldCharactersSpeed", &GlobalSettingsScreen::inputFieldCharactersSpeed)
      .Required();
  fields.Add("inputFieldSnapshotsCount", &GlobalSettingsScreen::inputFieldSnapshotsCount)
      .Required();
  fields.Add("inputFieldNetworkSendRate", &GlobalSettingsScreen::inputFieldNetworkSendRate)
      .Required();
  fields
      .Add("inputFieldNetworkSendRateOnSerialize",
           &GlobalSettingsScreen::inputFieldNetworkSendRateOnSerialize)
      .Required();
  fields
      .Add("inputDropdownSerializationType", &GlobalSettingsScreen::inputDropdownSerializationType)
      .Required();
  fields.Add("inputIsNetworkMessagesEnabled", &GlobalSettingsScreen::inputIsNetworkMessagesEnabled)
      .Required();
  fields.Add("inputIsTrafficEnabled", &GlobalSettingsScreen::inputIsTrafficEnabled).Required();
  fields.Add("inputInteractionType", &GlobalSettingsScreen::inputInteractionType).Required();
  fields.Handler("OnButtonClick", &GlobalSettingsScreen::OnButtonClick);
}

void GlobalSettingsScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  FillInputs();
}

void GlobalSettingsScreen::OnButtonClick(int senderIdx) {
  if (senderIdx == kApplyButton) Apply();
  Hide(false);
}

void GlobalSettingsScreen::FillInputs() {
  inputFieldCharactersSpeed->SetText(NumberText(GlobalSettings::CharacterSpeed()));
  inputFieldSnapshotsCount->SetText(
      std::to_string(GlobalSettings::SynchronizationSnapshotsCount()));
  inputFieldNetworkSendRate->SetText(std::to_string(GlobalSettings::NetworkSendRate()));
  inputFieldNetworkSendRateOnSerialize->SetText(
      std::to_string(GlobalSettings::NetworkSendRateOnSerialize()));
  inputDropdownSerializationType->SetValue(GlobalSettings::SynchronizationInterpolationType());
  inputIsNetworkMessagesEnabled->SetOn(GlobalSettings::IsNetworkMessagesEnabled());
  inputIsTrafficEnabled->SetOn(GlobalSettings::IsTrafficEnabled());

  inputInteractionType->SetOptions(
      {"Single Stick", "Double Stick", "Auto Interaction", "Auto Shooting", "Auto Sticks"});
  inputInteractionType->SetValue(OptionOf(Settings().InputType()));
  shownInteractionType = inputInteractionType->Value();
}

void GlobalSettingsScreen::Apply() {
  const float speed = ParseFloat(inputFieldCharactersSpeed->Text()).value_or(0);
  if (speed > 0 && std::isfinite(speed)) GlobalSettings::SetCharacterSpeed(speed);
  StoreIfNumber(*inputFieldSnapshotsCount, GlobalSettings::SetSynchronizationSnapshotsCount);
  StoreIfNumber(*inputFieldNetworkSendRate, GlobalSettings::SetNetworkSendRate);
  StoreIfNumber(*inputFieldNetworkSendRateOnSerialize,
                GlobalSettings::SetNetworkSendRateOnSerialize);
  GlobalSettings::SetSynchronizationInterpolationType(inputDropdownSerializationType->Value());
  GlobalSettings::SetIsNetworkMessagesEnabled(inputIsNetworkMessagesEnabled->IsOn());
  GlobalSettings::SetIsTrafficEnabled(inputIsTrafficEnabled->IsOn());

  // The saved scheme may be one that the list does not offer.
  const int option = inputInteractionType->Value();
  if (option != shownInteractionType) Settings().SetInputType(SchemeOf(option));
}

}  // namespace holdout
