/*
 * Lets the player edit the global tuning values and the control scheme. OnCreate writes the
 * permitted ranges beside the number fields, and each Show fills the inputs from the stored
 * values. The apply button sends the four numbers through Accept, which checks and marks them, and
 * Apply stores those that pass. The screen closes only when none was refused; other buttons close
 * it without storing.
 */
#include "gui/tuning/global_settings_screen.h"

#include <bit>
#include <cmath>

#include "core/settings/global_settings.h"
#include "engine/content/fields.h"
#include "engine/system/number_text.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

// Fetched anew for each use, so no reference into the save data is held between calls.
SettingsData& Settings() { return SaveManager::Instance().GetData().GetSettingsData(); }

// The schemes on offer are the bits from the second one up.
int OptionOf(InputControllerType type) { return std::countr_zero(static_cast<unsigned>(type)) - 1; }
// Undoes OptionOf for a scheme of one bit: option 3 gives 16, whose four trailing zeros less one
// are 3 again. OptionOf sees just the lowest bit set, so a combination does not survive the round
// trip.
InputControllerType SchemeOf(int option) { return static_cast<InputControllerType>(2 << option); }

// The field's object needs a child of this name with a Label on it; neither is checked.
Label& RangeOf(const InputField& field, std::string_view name) {
  return *Ref(field.Object().Find(name)->GetComponent<Label>());
}

std::string RangeText(const TuningRange& range) {
  return NumberText(range.min) + " to " + NumberText(range.max);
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
  fields.Add("refusedColor", &GlobalSettingsScreen::refusedColor);
  fields.Handler("OnButtonClick", &GlobalSettingsScreen::OnButtonClick);
}

void GlobalSettingsScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  // Each opening starts from the stored values, so numbers left over from a cancelled edit do not
  // come back.
  FillInputs();
}

void GlobalSettingsScreen::OnCreate() {
  BaseScreen::OnCreate();
  // The colours of this one field serve for all four, so the fields should look alike. They are
  // read before SetRefused can have recoloured anything.
  fieldColor = inputFieldCharactersSpeed->GetComponent<Image>()->GetColor();
  rangeColor = RangeOf(*inputFieldCharactersSpeed, kRangeLabel).GetColor();
  const std::pair<InputField*, TuningRange> ranges[] = {
      {inputFieldCharactersSpeed.Get(), GlobalSettings::kCharacterSpeedRange},
      {inputFieldSnapshotsCount.Get(), GlobalSettings::kSnapshotsCountRange},
      {inputFieldNetworkSendRate.Get(), GlobalSettings::kSendRateRange},
      {inputFieldNetworkSendRateOnSerialize.Get(), GlobalSettings::kSendRateRange}};
  for (const auto& [field, range] : ranges) {
    RangeOf(*field, kRangeLabel).SetText(RangeText(range));
    // The handler outlives this loop and its local array, so it holds its own reference to the
    // field. Any edit takes the mark away, even if the new number is out of range too; that is
    // found at the next Apply.
    field->OnValueChanged.Subscribe(this, [this, edited = Ref<InputField>(*field)](
                                              const std::string&) { SetRefused(*edited, false); });
  }
}

void GlobalSettingsScreen::OnButtonClick(int senderIdx) {
  // A refused number stays on screen, marked, so that the player sees what was not taken.
  if (senderIdx == kApplyButton && !Apply()) return;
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

  // The order is tied to SchemeOf: the first option stands for the value 2, the second for 4, and
  // the last for 32. A new option must go where its bit belongs.
  inputInteractionType->SetOptions(
      {"Single Stick", "Double Stick", "Auto Interaction", "Auto Shooting", "Auto Sticks"});
  // The options have to be in place before one of them is selected.
  inputInteractionType->SetValue(OptionOf(Settings().InputType()));
  // Read back from the list, so that Apply compares with what the list really holds and not with
  // what it was asked to show.
  shownInteractionType = inputInteractionType->Value();
  for (InputField* field :
       {inputFieldCharactersSpeed.Get(), inputFieldSnapshotsCount.Get(),
        inputFieldNetworkSendRate.Get(), inputFieldNetworkSendRateOnSerialize.Get()}) {
    // Clears marks that remain if the screen was closed after a refusal.
    SetRefused(*field, false);
  }
}

bool GlobalSettingsScreen::Apply() {
  // All four fields are checked before anything is stored. Joining the calls with && would stop at
  // the first refusal and leave later wrong fields unmarked.
  const std::optional<double> speed =
      Accept(*inputFieldCharactersSpeed, GlobalSettings::kCharacterSpeedRange);
  const std::optional<double> snapshots =
      Accept(*inputFieldSnapshotsCount, GlobalSettings::kSnapshotsCountRange);
  const std::optional<double> sendRate =
      Accept(*inputFieldNetworkSendRate, GlobalSettings::kSendRateRange);
  const std::optional<double> stateRate =
      Accept(*inputFieldNetworkSendRateOnSerialize, GlobalSettings::kSendRateRange);
  // Each accepted number is stored even if another one was refused. The test asks whether there is
  // a number, so an accepted 0 would be stored too.
  if (speed) GlobalSettings::SetCharacterSpeed(static_cast<float>(*speed));
  if (snapshots) GlobalSettings::SetSynchronizationSnapshotsCount(static_cast<int>(*snapshots));
  if (sendRate) GlobalSettings::SetNetworkSendRate(static_cast<int>(*sendRate));
  if (stateRate) GlobalSettings::SetNetworkSendRateOnSerialize(static_cast<int>(*stateRate));
  // The list and the two toggles have nothing to refuse, so they are stored whatever became of the
  // numbers.
  GlobalSettings::SetSynchronizationInterpolationType(inputDropdownSerializationType->Value());
  GlobalSettings::SetIsNetworkMessagesEnabled(inputIsNetworkMessagesEnabled->IsOn());
  GlobalSettings::SetIsTrafficEnabled(inputIsTrafficEnabled->IsOn());

  // The saved scheme may be one that the list does not offer.
  const int option = inputInteractionType->Value();
  // A saved value of 6, for example, shows as option 0. Writing that back unasked would reduce it
  // to 2.
  if (option != shownInteractionType) Settings().SetInputType(SchemeOf(option));
  return speed && snapshots && sendRate && stateRate;
}

std::optional<double> GlobalSettingsScreen::Accept(InputField& field, const TuningRange& range) {
  // The integer fields let no point be typed, so a whole number is all they can hold.
  const std::optional<double> number = ParseDouble(field.Text());
  // Empty or unreadable text gives no number and is refused just like one out of range.
  const bool isTaken = number && range.Contains(*number);
  SetRefused(field, !isTaken);
  return isTaken ? number : std::nullopt;
}

void GlobalSettingsScreen::SetRefused(InputField& field, bool isRefused) {
  // The field and its range label share the refused colour, but each goes back to a normal colour
  // of its own.
  field.GetComponent<Image>()->SetColor(isRefused ? refusedColor : fieldColor);
  RangeOf(field, kRangeLabel).SetColor(isRefused ? refusedColor : rangeColor);
}

}  // namespace holdout
