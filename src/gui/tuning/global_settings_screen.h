#pragma once

#include "gui/framework/base_screen.h"

namespace holdout {

class Dropdown;
class InputField;
class Toggle;

/// Edits the control scheme and the global tuning values.
class GlobalSettingsScreen final : public BaseScreen {
 public:
  static void Describe(Fields<GlobalSettingsScreen>& fields);

  void Show(bool animated, CloseCallback onClose) override;

 private:
  static constexpr int kApplyButton = 1;

  void OnButtonClick(int senderIdx);
  void FillInputs();
  void Apply();

  Ref<InputField> inputFieldCharactersSpeed;
  Ref<InputField> inputFieldSnapshotsCount;
  Ref<InputField> inputFieldNetworkSendRate;
  Ref<InputField> inputFieldNetworkSendRateOnSerialize;
  Ref<Dropdown> inputDropdownSerializationType;
  Ref<Toggle> inputIsNetworkMessagesEnabled;
  Ref<Toggle> inputIsTrafficEnabled;
  Ref<Dropdown> inputInteractionType;

  int shownInteractionType = 0;  ///< The option that was selected when the screen opened.
};

}  // namespace holdout
